/*
 * Gives new toolbar symbols their values and writes a copy of the header that defines them to the
 * temp folder. WriteHeaderSymbols picks the names with SymbolsToDefine; WriteHeader then reads the
 * two counters and refuses unusable ones before anything is written. SymbolEdits turns names and
 * counters into line edits, which are spliced into the header's original bytes. The counters as
 * read serve twice: as the first value to try, and as the value a counter line must hold to be
 * replaced.
 */
#include "rcwrite/symbol_writer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "base/file_error.h"
#include "base/identifier.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/text_file.h"
#include "base/text_lines.h"
#include "rcwrite/diagnostic_log.h"
#include "rcwrite/temp_output.h"

namespace morvane {

namespace {

constexpr std::string_view kCommandName = "_APS_NEXT_COMMAND_VALUE";
constexpr std::string_view kResourceName = "_APS_NEXT_RESOURCE_VALUE";
// What both names start with: a line without it names neither, and a header has thousands.
constexpr std::string_view kCounterStart = "_APS_NEXT_";

bool MayNameCounter(const std::string& line) {
  return line.find(kCounterStart) != std::string::npos;
}

// Where the counter's word stands in a line that names it (not at the line's start).
struct CounterWord {
  std::size_t start = 0;
  std::size_t length = 0;
};

// A slash ends the word as a blank does, so that a comment set directly behind the number, as in
// 40001//x, is not taken into it.
bool IsWordChar(char c) {
  return !IsBlank(c) && c != '/';
}

// In "#define _APS_NEXT_COMMAND_VALUE 40001" the name starts at 8 and ends before 31, so the word
// has start 32 and length 5. With only blanks after the name the word is empty and stands at the
// line's end, which callers can tell from a line without the name.
std::optional<CounterWord> FindCounterWord(const std::string& line, std::string_view name) {
  const auto at = line.find(name);
  if (at == std::string::npos || at == 0) return std::nullopt;
  CounterWord word{line.find_first_not_of(" \t", at + name.size()), 0};
  if (word.start == std::string::npos) return CounterWord{line.size(), 0};
  while (word.start + word.length < line.size() && IsWordChar(line[word.start + word.length])) {
    ++word.length;
  }
  return word;
}

void ReadValue(const std::string& line, std::string_view name, NextValue& value) {
  const std::optional<CounterWord> word = FindCounterWord(line, name);
  if (!word) return;
  // Drops what an earlier line left, so that the last line naming the counter decides alone, even
  // when it holds no number.
  value = NextValue{};
  value.text = line.substr(word->start, word->length);
  // With nothing after the name the value stays 0 and isNumber true, so WriteHeader refuses it as
  // missing and not as a bad number.
  if (value.text.empty()) return;
  const std::optional<CInteger> number = ParseCInteger(value.text);
  value.isNumber = number.has_value();
  if (number) {
    value.value = number->value;
    value.form = number->form;
  }
}

// A name neither known nor added yet goes to the list.
void AddIfNew(const std::string& name, const IdTable& known, std::unordered_set<std::string>& added,
              std::vector<std::string>& to) {
  // The insert comes last because it also records the name; it fails for a name recorded before,
  // which keeps duplicates out.
  if (!IsCIdentifier(name) || known.Contains(name) || !added.insert(name).second) return;
  to.push_back(name);
}

std::string DefinitionLine(const std::string& name, long long value) {
  return "#define " + name + "        " + std::to_string(value);
}

// Values for count new symbols from start up, each one no known symbol uses.
std::vector<long long> FreeValues(long long start, std::size_t count, const IdTable& known) {
  std::vector<long long> values;
  // With start 40001, count 2 and 40002 in use this gives 40001 and 40003. The values rise, so
  // Advanced can take the last one as the highest.
  for (long long value = start; values.size() < count; ++value) {
    if (!known.UsesValue(value)) values.push_back(value);
  }
  return values;
}

// One above the last value given out, as the resource editor's own counters are read.
long long Advanced(long long start, const std::vector<long long>& given) {
  // After 40001 and 40003 were given out this returns 40005; with none given out, a start of 40001
  // gives 40002.
  return (given.empty() ? start : given.back() + 1) + 1;
}

void AppendDefinitions(const std::vector<std::string>& names, const std::vector<long long>& values,
                       std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < names.size(); ++i)
    lines.push_back(DefinitionLine(names[i], values[i]));
}

// Where the definitions go: after the header's last definition, above the empty lines before the
// marker (with an empty line of their own when there is none), or at the end of a header without
// marker, after an empty line.
LineEdit DefinitionsEdit(const std::vector<std::string>& header,
                         std::vector<std::string> definitions) {
  // The marker must be the whole line, exactly; with blanks around it the header counts as one
  // without marker.
  const auto marker = std::find(header.begin(), header.end(), kNextValuesMarker);
  std::size_t place = marker - header.begin();
  if (marker == header.end()) {
    if (!header.empty() && !TrimBlanks(header.back()).empty())
      definitions.insert(definitions.begin(), "");
    return {place, 0, definitions};
  }
  // With a definition at index 10, blank lines at 11 and 12 and the marker at 13, place goes back
  // to 11: the new lines join the definitions, and the blank lines stay above the marker.
  const std::size_t markerAt = place;
  while (place > 0 && TrimBlanks(header[place - 1]).empty()) --place;
  if (place == markerAt) definitions.push_back("");
  return {place, 0, definitions};
}

// The counter's word becomes the advanced value when it holds the value read.
std::string AdvancedCounter(std::string line, std::string_view name, const NextValue& read,
                            long long advanced) {
  const std::optional<CounterWord> word = FindCounterWord(line, name);
  if (!word) return line;
  const std::optional<CInteger> number = ParseCInteger(line.substr(word->start, word->length));
  // An earlier counter line that a later one overrode with another value stays as it is. The
  // comparison is by number, so 0x9C41 matches a value read as 40001 and is then written in the
  // form of the line that was read.
  if (!number || number->value != read.value) return line;
  return line.replace(word->start, word->length, FormatCInteger(advanced, read.form));
}

bool ReportMissingFile(const std::string& path) {
  DiagnosticLog("Can't open " + path, 3);
  return false;
}

bool IsUsable(const NextValue& value, const char* what, const std::string& headerName, Ui& ui) {
  if (value.isNumber) return true;
  ui.Message(MessageKind::Error, std::string("The next ") + what + " value in " + headerName +
                                     " is not a number: " + value.text);
  return false;
}

bool WriteHeader(const std::string& headerPath, const std::string& tempFolder,
                 const NewSymbols& symbols, const IdTable& known, Ui& ui) {
  std::string bytes;
  if (!ReadFileBytes(headerPath, bytes)) return ReportMissingFile(headerPath);
  const TextLines text = SplitText(bytes);
  const std::vector<std::string>& header = text.lines;
  const NextValues next = ReadNextValues(header);
  const std::string headerName = FileNameOf(headerPath);
  if (!IsUsable(next.command, "command", headerName, ui) ||
      !IsUsable(next.resource, "resource", headerName, ui)) {
    return false;
  }
  // A counter without a line keeps its default 0 and passes IsUsable, so zero is what shows here
  // that one is missing.
  if (next.command.value == 0 || next.resource.value == 0) {
    DiagnosticLog(headerName +
                      " is malformed. Morvane needs both _APS_NEXT_COMMAND_VALUE and "
                      "_APS_NEXT_RESOURCE_VALUE defined!",
                  3);
    return false;
  }
  const std::string written = SpliceLines(bytes, text, SymbolEdits(header, symbols, next, known));
  if (!WriteTempBytes(tempFolder, headerName, written)) {
    return ReportMissingFile(JoinPath(tempFolder, headerName));
  }
  return true;
}

}  // namespace

NextValues ReadNextValues(const std::vector<std::string>& header) {
  NextValues values;
  for (const std::string& line : header) {
    if (!MayNameCounter(line)) continue;
    ReadValue(line, kCommandName, values.command);
    ReadValue(line, kResourceName, values.resource);
  }
  return values;
}

NewSymbols SymbolsToDefine(const std::vector<ButtonEntry>& buttons, const std::string& newBitmapId,
                           const IdTable& known) {
  // One set serves both lists, and the bitmap goes first: a command with the bitmap's name is
  // defined once, as a resource.
  std::unordered_set<std::string> added;
  NewSymbols symbols;
  if (!newBitmapId.empty()) AddIfNew(newBitmapId, known, added, symbols.resources);
  for (const ButtonEntry& entry : buttons) {
    if (entry.Kind == kButtonKind && entry.IsNew == 1)
      AddIfNew(entry.Command, known, added, symbols.commands);
  }
  return symbols;
}

std::vector<LineEdit> SymbolEdits(const std::vector<std::string>& header, const NewSymbols& symbols,
                                  const NextValues& next, const IdTable& known) {
  const std::vector<long long> resources =
      FreeValues(next.resource.value, symbols.resources.size(), known);
  const std::vector<long long> commands =
      FreeValues(next.command.value, symbols.commands.size(), known);
  std::vector<std::string> definitions;
  AppendDefinitions(symbols.resources, resources, definitions);
  AppendDefinitions(symbols.commands, commands, definitions);
  const long long resourceAfter = Advanced(next.resource.value, resources);
  const long long commandAfter = Advanced(next.command.value, commands);
  std::vector<LineEdit> edits;
  // Without new symbols no lines are inserted, yet the counter lines below still get their
  // advanced values.
  if (!definitions.empty()) edits.push_back(DefinitionsEdit(header, std::move(definitions)));
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& line = header[i];
    if (!MayNameCounter(line)) continue;
    const std::string advanced =
        AdvancedCounter(AdvancedCounter(line, kCommandName, next.command, commandAfter),
                        kResourceName, next.resource, resourceAfter);
    if (advanced != line) edits.push_back({i, 1, {advanced}});
  }
  // The insertion was queued first but can belong below the counter lines, as in a header without
  // marker, where it goes to the end.
  std::stable_sort(edits.begin(), edits.end(),
                   [](const LineEdit& a, const LineEdit& b) { return a.first < b.first; });
  return edits;
}

std::vector<std::string> DefineSymbols(const std::vector<std::string>& header,
                                       const NewSymbols& symbols, const NextValues& next,
                                       const IdTable& known) {
  return ApplyLineEdits(header, SymbolEdits(header, symbols, next, known));
}

bool WriteHeaderSymbols(const std::string& headerPath, const std::string& tempFolder,
                        const std::vector<ButtonEntry>& buttons, const std::string& newBitmapId,
                        const IdTable& known, Ui& ui) {
  // Turns a FileError into a message and false, so that callers handle it like the other failures;
  // other exceptions pass through.
  try {
    return WriteHeader(headerPath, tempFolder, SymbolsToDefine(buttons, newBitmapId, known), known,
                       ui);
  } catch (const FileError& error) {
    ui.Message(MessageKind::Error, error.what());
    DiagnosticLog("Error in WriteIdsToResource function", 5);
    return false;
  }
}

}  // namespace morvane
