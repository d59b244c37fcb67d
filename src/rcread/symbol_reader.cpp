/*
 * Collects the names and plain numeric values that a header's definitions give into an IdTable.
 * ReadSymbolNames checks and reads the file, then passes its lines to AddDefinedNames, which
 * splits each into name and value. The table is touched only after the whole file has been read,
 * so a failed read leaves it as it was.
 */
#include "rcread/symbol_reader.h"

#include "base/paths.h"
#include "base/reported_reading.h"
#include "base/strings.h"
#include "base/text_file.h"
#include "base/text_lines.h"
#include "rcread/c_integer.h"
#include "rcread/defined_values.h"

namespace morvane {

namespace {

// The resource editor's own counters: their numbers are the next free ones, not used ones.
constexpr char kCounterPrefix[] = "_APS_";

// A plain number, also in the parentheses some headers put around it.
std::optional<long long> DefinedNumber(const Definition& definition) {
  // Only the number is held back; AddDefinedNames has already added the counter's name.
  if (definition.name.rfind(kCounterPrefix, 0) == 0) return std::nullopt;
  std::string_view value = definition.value;
  // One pair of parentheses is taken off, so "(100)" is parsed as "100"; the size check leaves
  // "()" alone.
  if (value.size() > 2 && value.front() == '(' && value.back() == ')') {
    value = value.substr(1, value.size() - 2);
  }
  const std::optional<CInteger> number = ParseCInteger(value);
  if (!number) return std::nullopt;
  return number->value;
}

}  // namespace

void AddDefinedNames(const std::vector<std::string>& lines, IdTable& table) {
  AddDefinedNames(std::vector<std::string_view>(lines.begin(), lines.end()), table);
}

void AddDefinedNames(const std::vector<std::string_view>& lines, IdTable& table) {
  for (const std::string_view line : lines) {
    const Definition definition = ReadDefinition(line);
    if (definition.name.empty()) continue;
    table.Add(definition.name);
    if (const auto number = DefinedNumber(definition)) table.AddValue(*number);
  }
}

bool ReadSymbolNames(const std::string& path, IdTable& table, Ui& ui) {
  if (!IsExistingFile(path)) {
    ui.Message(MessageKind::Error,
               "Can't find " + path + ".\nMorvane needs this file to parse IDs.");
    return false;
  }
  std::string bytes;
  const OpenResult opened = ReadReported(path, bytes, ui);
  // Only this outcome gets a message here; any other result but Opened just returns false.
  if (opened == OpenResult::NotOpened) {
    ui.Message(MessageKind::Error, "Cannot open " + FileNameOf(path) + " file.\nAborting");
  }
  if (opened != OpenResult::Opened) return false;
  AddDefinedNames(ViewLines(bytes).lines, table);
  return true;
}

}  // namespace morvane
