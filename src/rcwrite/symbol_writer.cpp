#include "rcwrite/symbol_writer.h"

#include <cctype>
#include <charconv>
#include <regex>

#include "base/file_error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/text_file.h"
#include "rcread/known_symbols.h"
#include "rcwrite/diagnostic_log.h"
#include "rcwrite/temp_output.h"

namespace morvane {

namespace {

constexpr char kCommandName[] = "_APS_NEXT_COMMAND_VALUE";
constexpr char kResourceName[] = "_APS_NEXT_RESOURCE_VALUE";
// Both numbers are read from 24 characters after the name's start, the length of the longer.
constexpr std::size_t kValueOffset = 24;

bool NamesAfterStart(const std::string& line, const char* name) {
  const auto at = line.find(name);
  return at != std::string::npos && at > 0;
}

long long LeadingNumber(const std::string& text) {
  long long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void ReadValue(const std::string& line, const char* name, long long& value) {
  const auto at = line.find(name);
  if (at == std::string::npos || at == 0) return;
  value = at + kValueOffset < line.size()
              ? LeadingNumber(TrimBlanks(line.substr(at + kValueOffset)))
              : 0;
}

// Every whole number equal to from in the line becomes to; digits inside a name stay.
std::string ReplaceNumber(const std::string& line, long long from, long long to) {
  return std::regex_replace(line, std::regex("\\b" + std::to_string(from) + "\\b"),
                            std::to_string(to));
}

bool IsIdentifier(const std::string& name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  for (const char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

void AddIfNew(const std::string& name, IdTable& known, std::vector<std::string>& to) {
  if (!IsIdentifier(name) || known.Contains(name)) return;
  known.Add(name);
  to.push_back(name);
}

std::string DefinitionLine(const std::string& name, long long value) {
  return "#define " + name + "        " + std::to_string(value);
}

std::vector<std::string> DefinitionLines(const NewSymbols& symbols, NextValues next) {
  std::vector<std::string> lines;
  for (const std::string& name : symbols.resources)
    lines.push_back(DefinitionLine(name, next.resource++));
  for (const std::string& name : symbols.commands)
    lines.push_back(DefinitionLine(name, next.command++));
  return lines;
}

// The definitions go after the header's last definition, above the empty lines before the marker.
void InsertBeforeTrailingEmptyLines(std::vector<std::string>& out,
                                    const std::vector<std::string>& lines) {
  std::size_t place = out.size();
  while (place > 0 && TrimBlanks(out[place - 1]).empty()) --place;
  if (place == out.size()) out.push_back("");
  out.insert(out.begin() + place, lines.begin(), lines.end());
}

std::string AdvancedLine(std::string line, NextValues read, NextValues next) {
  if (NamesAfterStart(line, kCommandName)) line = ReplaceNumber(line, read.command, next.command);
  if (NamesAfterStart(line, kResourceName))
    line = ReplaceNumber(line, read.resource, next.resource);
  return line;
}

bool ReportMissingFile(const std::string& path) {
  DiagnosticLog("Can't open " + path, 3);
  return false;
}

bool WriteHeader(const Editor& editor, const std::string& headerPath, const IdTable& known) {
  std::vector<std::string> header;
  TextFormat format;
  if (!ReadTextLines(headerPath, header, &format)) return ReportMissingFile(headerPath);
  const NextValues next = ReadNextValues(header);
  if (next.command == 0 || next.resource == 0) {
    DiagnosticLog(editor.m_symbolFileName +
                      " is malformed. Morvane needs both _APS_NEXT_COMMAND_VALUE and "
                      "_APS_NEXT_RESOURCE_VALUE defined!",
                  3);
    return false;
  }
  const std::vector<std::string> written =
      DefineSymbols(header, SymbolsToDefine(editor, known), next);
  if (!WriteTempFile(editor.m_tempFolder, editor.m_symbolFileName, written, format)) {
    return ReportMissingFile(JoinPath(editor.m_tempFolder, editor.m_symbolFileName));
  }
  return true;
}

}  // namespace

NextValues ReadNextValues(const std::vector<std::string>& header) {
  NextValues values;
  for (const std::string& line : header) {
    ReadValue(line, kCommandName, values.command);
    ReadValue(line, kResourceName, values.resource);
  }
  return values;
}

NewSymbols SymbolsToDefine(const Editor& editor, const IdTable& known) {
  IdTable names = known;
  NewSymbols symbols;
  if (editor.m_isNewToolbar) AddIfNew(editor.m_bitmapId, names, symbols.resources);
  for (const ButtonEntry& entry : editor.m_buttons) {
    if (entry.Kind == kButtonKind && entry.IsNew == 1)
      AddIfNew(entry.Command, names, symbols.commands);
  }
  return symbols;
}

std::vector<std::string> DefineSymbols(const std::vector<std::string>& header,
                                       const NewSymbols& symbols, NextValues next) {
  const std::vector<std::string> definitions = DefinitionLines(symbols, next);
  // One above the last value given out, as the resource editor's own counters are read.
  const NextValues advanced{next.command + static_cast<long long>(symbols.commands.size()) + 1,
                            next.resource + static_cast<long long>(symbols.resources.size()) + 1};
  std::vector<std::string> out;
  bool defined = definitions.empty();
  for (const std::string& line : header) {
    if (line == kNextValuesMarker && !defined) {
      InsertBeforeTrailingEmptyLines(out, definitions);
      defined = true;
    }
    out.push_back(AdvancedLine(line, next, advanced));
  }
  if (!defined) {
    if (!out.empty() && !TrimBlanks(out.back()).empty()) out.push_back("");
    out.insert(out.end(), definitions.begin(), definitions.end());
  }
  return out;
}

bool WriteIdsToResource(const Editor& editor, const std::string& headerPath) {
  IdTable known;
  if (!CollectKnownSymbols(editor, known)) return false;
  try {
    return WriteHeader(editor, headerPath, known);
  } catch (const FileError& error) {
    editor.m_ui.Message(MessageKind::Error, error.what());
    DiagnosticLog("Error in WriteIdsToResource function", 5);
    return false;
  }
}

}  // namespace morvane
