/*
 * Defines a toolbar's new symbols in a resource header and moves the header's next-value counters
 * past the values handed out. WriteHeaderSymbols collects the names with SymbolsToDefine;
 * WriteHeader then reads the header, takes the counters from it, values the names and checks the
 * outcome before it writes anything. The change travels as a list of line edits from SymbolEdits,
 * which WriteHeader splices into the original bytes and DefineSymbols applies to plain lines.
 * Values are worked out before the edits, since both the definition lines and the counter lines
 * are built from them.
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
#include "rcread/defined_values.h"
#include "rcwrite/diagnostic_log.h"
#include "rcwrite/temp_output.h"
#include "rcwrite/value_ranges.h"

namespace morvane {

namespace {

constexpr std::string_view kCommandName = "_APS_NEXT_COMMAND_VALUE";
constexpr std::string_view kResourceName = "_APS_NEXT_RESOURCE_VALUE";

// An empty value leaves isNumber true and the number 0, so WriteHeader treats it like a missing
// counter. A word that is no integer also leaves the number 0, but with isNumber false.
NextValue CounterValue(const Definition& definition) {
  NextValue value;
  value.text = definition.value;
  if (value.text.empty()) return value;
  const std::optional<CInteger> number = ParseCInteger(value.text);
  value.isNumber = number.has_value();
  if (number) {
    value.value = number->value;
    value.form = number->form;
  }
  return value;
}

// A name neither known nor added yet goes to the list.
void AddIfNew(const std::string& name, const IdTable& known, std::unordered_set<std::string>& added,
              std::vector<std::string>& to) {
  // The insert comes last, so a name is recorded only when it is really to be defined; it fails
  // for a name added before, which drops duplicates.
  if (!IsCIdentifier(name) || known.Contains(name) || !added.insert(name).second) return;
  to.push_back(name);
}

std::string DefinitionLine(const std::string& name, long long value) {
  return "#define " + name + "        " + std::to_string(value);
}

// As many as have values: a range may have run out.
void AppendDefinitions(const std::vector<std::string>& names, const std::vector<long long>& values,
                       std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
    lines.push_back(DefinitionLine(names[i], values[i]));
}

// Where the definitions go: after the header's last definition, above the empty lines before the
// marker (with an empty line of their own when there is none), or at the end of a header without
// marker, after an empty line.
LineEdit DefinitionsEdit(const std::vector<std::string>& header,
                         std::vector<std::string> definitions) {
  // The marker has to be the whole line, character for character.
  const auto marker = std::find(header.begin(), header.end(), kNextValuesMarker);
  // Without a marker this is the header's size, which makes the edit an append.
  std::size_t place = marker - header.begin();
  if (marker == header.end()) {
    if (!header.empty() && !TrimBlanks(header.back()).empty())
      definitions.insert(definitions.begin(), "");
    return {place, 0, definitions};
  }
  const std::size_t markerAt = place;
  while (place > 0 && TrimBlanks(header[place - 1]).empty()) --place;
  // With the marker at index 8 and blank lines at 6 and 7, place drops to 6 and both blanks stay
  // between the new definitions and the marker. With text at 7, place stays 8 and the definitions
  // bring a blank line themselves.
  if (place == markerAt) definitions.push_back("");
  return {place, 0, definitions};
}

// The values new symbols get, and the counters after them.
struct SymbolValues {
  GivenValues resources;
  GivenValues commands;
};

SymbolValues GiveSymbolValues(const NewSymbols& symbols, const NextValues& next,
                              const IdTable& known) {
  // Values pair up with names by index. For commands A and B, a counter at 120 and 121 in use, in
  // a range that reaches 200, A gets 120, B gets 122 and the counter becomes 123.
  return {GiveValues(next.resource.value, symbols.resources.size(), known, kResourceValues),
          GiveValues(next.command.value, symbols.commands.size(), known, kCommandValues)};
}

// The line with the counter's value written as advanced, in the form it had.
std::string AdvancedCounter(std::string line, const Definition& counter, const NextValue& read,
                            long long advanced) {
  // Only the value's own characters are replaced, so the spacing before it and a comment behind it
  // survive. The caller has to make sure that valueAt is set.
  return line.replace(counter.valueAt->column, counter.value.size(),
                      FormatCInteger(advanced, read.form));
}

// Every definition of a counter that holds the value read is advanced, when the counter gave
// values: a counter that gave none stays as written.
void AddCounterEdits(const std::vector<std::string>& header, const SymbolValues& values,
                     const NextValues& next, std::vector<LineEdit>& edits) {
  for (const Definition& definition : ReadDefinitions(header)) {
    const bool command = definition.name == kCommandName;
    if (!command && definition.name != kResourceName) continue;
    const NextValue& read = command ? next.command : next.resource;
    const GivenValues& given = command ? values.commands : values.resources;
    const std::optional<CInteger> number = ParseCInteger(definition.value);
    // A definition with another number, such as an earlier one that a later one overrides, is not
    // the counter the values came from and keeps its text. valueAt is tested because the lines
    // below dereference it.
    if (given.values.empty() || !number || number->value != read.value || !definition.valueAt) {
      continue;
    }
    const std::size_t line = definition.valueAt->line;
    edits.push_back({line, 1, {AdvancedCounter(header[line], definition, read, given.next)}});
  }
}

// The line edits that make the header's definitions and counters as DefineSymbols says, in line
// order: every other line of the header stays as it is.
std::vector<LineEdit> SymbolEdits(const std::vector<std::string>& header, const NewSymbols& symbols,
                                  const NextValues& next, const SymbolValues& values) {
  std::vector<std::string> definitions;
  AppendDefinitions(symbols.resources, values.resources.values, definitions);
  AppendDefinitions(symbols.commands, values.commands.values, definitions);
  std::vector<LineEdit> edits;
  if (!definitions.empty()) edits.push_back(DefinitionsEdit(header, std::move(definitions)));
  AddCounterEdits(header, values, next, edits);
  // The insertion was added first, yet a counter can stand above it in the header, so the order of
  // adding is not line order.
  std::stable_sort(edits.begin(), edits.end(),
                   [](const LineEdit& a, const LineEdit& b) { return a.first < b.first; });
  return edits;
}

// Told to the person as an error, and to the diagnostic log.
bool ReportHeaderProblem(const std::string& text, Ui& ui) {
  // The result is false in every case, so that a caller can report and fail in one return
  // statement.
  ui.Message(MessageKind::Error, text);
  DiagnosticLog(text, 3);
  return false;
}

// A missing or empty counter passes here; WriteHeader's test for zero catches it.
bool IsUsable(const NextValue& value, const char* what, const std::string& headerName, Ui& ui) {
  if (value.isNumber) return true;
  ui.Message(MessageKind::Error, std::string("The next ") + what + " value in " + headerName +
                                     " is not a number: " + value.text);
  return false;
}

// Refuses values a range could not give; tells of a counter that started again.
bool TellOfValues(const GivenValues& given, std::size_t wanted, const ValueRange& range,
                  const std::string& headerName, Ui& ui) {
  if (given.values.size() < wanted) {
    ui.Message(MessageKind::Error, NoFreeValueError(range, headerName));
    return false;
  }
  if (given.restarted) ui.Message(MessageKind::Warning, RestartWarning(range, headerName));
  return true;
}

bool WriteHeader(const std::string& headerPath, const std::string& tempFolder,
                 const NewSymbols& symbols, const IdTable& known, Ui& ui) {
  std::string bytes;
  if (!ReadFileBytes(headerPath, bytes)) return ReportHeaderProblem("Can't open " + headerPath, ui);
  const TextLines text = SplitText(bytes);
  const std::vector<std::string>& header = text.lines;
  const NextValues next = ReadNextValues(header);
  const std::string headerName = FileNameOf(headerPath);
  // This has to come before the test for zero: a counter that is no number also holds 0 and would
  // otherwise be reported as not defined.
  if (!IsUsable(next.command, "command", headerName, ui) ||
      !IsUsable(next.resource, "resource", headerName, ui)) {
    return false;
  }
  if (next.command.value == 0 || next.resource.value == 0) {
    return ReportHeaderProblem(headerName +
                                   " is malformed. Morvane needs both _APS_NEXT_COMMAND_VALUE and "
                                   "_APS_NEXT_RESOURCE_VALUE defined!",
                               ui);
  }
  const SymbolValues values = GiveSymbolValues(symbols, next, known);
  // The refusals all come before the write, so a refused header puts no file into the temp folder.
  // The resource warning may already have been shown when the commands are then refused.
  if (!TellOfValues(values.resources, symbols.resources.size(), kResourceValues, headerName, ui) ||
      !TellOfValues(values.commands, symbols.commands.size(), kCommandValues, headerName, ui)) {
    return false;
  }
  const std::string written = SpliceLines(bytes, text, SymbolEdits(header, symbols, next, values));
  const std::string output = JoinPath(tempFolder, headerName);
  return WriteTempBytes(tempFolder, headerName, written) ||
         ReportHeaderProblem("Can't open " + output, ui);
}

}  // namespace

// A counter without a definition keeps NextValue's defaults and so reads as the number 0.
NextValues ReadNextValues(const std::vector<std::string>& header) {
  NextValues values;
  for (const Definition& definition : ReadDefinitions(header)) {
    if (definition.name == kCommandName) values.command = CounterValue(definition);
    if (definition.name == kResourceName) values.resource = CounterValue(definition);
  }
  return values;
}

NewSymbols SymbolsToDefine(const std::vector<ButtonEntry>& buttons, const std::string& newBitmapId,
                           const IdTable& known) {
  // One set serves both lists: a command with the bitmap's name is defined just once, as a
  // resource, because the bitmap goes first.
  std::unordered_set<std::string> added;
  NewSymbols symbols;
  if (!newBitmapId.empty()) AddIfNew(newBitmapId, known, added, symbols.resources);
  for (const ButtonEntry& entry : buttons) {
    if (entry.IsButton() && entry.IsNew) AddIfNew(entry.Command, known, added, symbols.commands);
  }
  return symbols;
}

std::vector<std::string> DefineSymbols(const std::vector<std::string>& header,
                                       const NewSymbols& symbols, const NextValues& next,
                                       const IdTable& known) {
  // This shows no messages and makes none of WriteHeader's checks: the caller has to test the
  // counters beforehand, and names left over when a range runs out get no line.
  return ApplyLineEdits(header,
                        SymbolEdits(header, symbols, next, GiveSymbolValues(symbols, next, known)));
}

bool WriteHeaderSymbols(const std::string& headerPath, const std::string& tempFolder,
                        const std::vector<ButtonEntry>& buttons, const std::string& newBitmapId,
                        const IdTable& known, Ui& ui) {
  // A FileError from the steps inside ends here as a message and false; other exceptions pass on
  // to the caller.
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
