#include "rcread/symbol_reader.h"

#include "base/paths.h"
#include "base/reported_reading.h"
#include "base/strings.h"
#include "base/text_file.h"

namespace morvane {

namespace {

constexpr char kDefine[] = "#define";

// The name a definition line defines; empty for other lines and definitions without value.
std::string DefinedName(const std::string& line) {
  if (line.compare(0, 7, kDefine) != 0) return "";
  const std::string rest = TrimBlanks(line.substr(7));
  const auto gap = rest.find_first_of(" \t");
  if (gap == std::string::npos) return "";
  return TrimBlanks(rest.substr(0, gap));
}

}  // namespace

bool ReadSymbolNames(const std::string& path, IdTable& table, Ui& ui) {
  if (!IsExistingFile(path)) {
    ui.Message(MessageKind::Error,
               "Can't find " + path + ".\nMorvane needs this file to parse IDs.");
    return false;
  }
  TextReader reader;
  const OpenResult opened = OpenReported(reader, path, ui);
  if (opened == OpenResult::NotOpened) {
    ui.Message(MessageKind::Error, "Cannot open resource.h file.\nAborting");
  }
  if (opened != OpenResult::Opened) return false;
  for (std::string line; reader.ReadLine(line);) {
    const std::string name = DefinedName(line);
    if (!name.empty()) table.Add(name);
  }
  return true;
}

}  // namespace morvane
