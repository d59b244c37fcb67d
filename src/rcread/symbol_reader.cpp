/*
 * Fills an IdTable with the names and numbers that a header's definitions give. ReadSymbolNames
 * reads the file and hands its lines on as views, and the overload for string lines makes views
 * too, so one loop decides what enters the table.
 */
#include "rcread/symbol_reader.h"

#include "base/paths.h"
#include "base/reported_reading.h"
#include "base/strings.h"
#include "base/text_file.h"
#include "base/text_lines.h"
#include "rcread/defined_values.h"

namespace morvane {

namespace {

// The resource editor's own counters: their numbers are the next free ones, not used ones.
constexpr char kCounterPrefix[] = "_APS_";

}  // namespace

void AddDefinedNames(const std::vector<std::string>& lines, IdTable& table) {
  AddDefinedNames(std::vector<std::string_view>(lines.begin(), lines.end()), table);
}

void AddDefinedNames(const std::vector<std::string_view>& lines, IdTable& table) {
  for (const Definition& definition : ReadDefinitions(lines)) {
    if (definition.value.empty()) continue;
    table.Add(definition.name);
    // A counter's name is still added above; only its number stays out.
    if (definition.number && !definition.name.starts_with(kCounterPrefix)) {
      table.AddValue(*definition.number);
    }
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
  // This message covers NotOpened alone; other failures return false below without a further one
  // from here.
  if (opened == OpenResult::NotOpened) {
    ui.Message(MessageKind::Error, "Cannot open " + FileNameOf(path) + " file.\nAborting");
  }
  if (opened != OpenResult::Opened) return false;
  AddDefinedNames(ViewLines(bytes).lines, table);
  return true;
}

}  // namespace morvane
