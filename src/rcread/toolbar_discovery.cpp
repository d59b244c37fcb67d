#include "rcread/toolbar_discovery.h"

#include <algorithm>

#include "base/reported_reading.h"
#include "base/strings.h"
#include "base/text_file.h"
#include "rcread/id_table.h"
#include "rcread/symbol_reader.h"

namespace morvane {

namespace {

constexpr char kToolbarWord[] = "TOOLBAR";
constexpr std::size_t kToolbarWordLength = sizeof kToolbarWord - 1;

bool ReadToolbarLines(const std::string& scriptPath, std::vector<std::string>& lines, Ui& ui) {
  TextReader reader;
  const OpenResult opened = OpenReported(reader, scriptPath, ui);
  if (opened == OpenResult::NotOpened) {
    ui.Message(MessageKind::Error, "Cannot open resource file.\nAborting");
  }
  if (opened != OpenResult::Opened) return false;
  for (std::string line; reader.ReadLine(line);) {
    if (IsToolbarLine(line)) lines.push_back(line);
  }
  return true;
}

}  // namespace

bool IsToolbarLine(const std::string& line) {
  for (auto at = line.find(kToolbarWord, 1); at != std::string::npos;
       at = line.find(kToolbarWord, at + 1)) {
    const std::size_t after = at + kToolbarWordLength;
    if (IsBlank(line[at - 1]) && after < line.size() && IsBlank(line[after])) return true;
  }
  return false;
}

bool FindToolbarIds(const std::string& symbolFilePath, const std::string& scriptPath,
                    std::vector<std::string>& toolbarIds, Ui& ui) {
  toolbarIds.clear();
  std::vector<std::string> lines;
  if (!ReadToolbarLines(scriptPath, lines, ui)) return false;
  IdTable symbols;
  ReadSymbolNames(symbolFilePath, symbols, ui);
  for (const std::string& name : symbols.Names()) {
    const bool listed = std::find(toolbarIds.begin(), toolbarIds.end(), name) != toolbarIds.end();
    const bool used = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(name) != std::string::npos;
    });
    if (used && !listed) toolbarIds.push_back(name);
  }
  return true;
}

}  // namespace morvane
