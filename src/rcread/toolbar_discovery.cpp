#include "rcread/toolbar_discovery.h"

#include <unordered_set>

#include "base/reported_reading.h"
#include "base/text_file.h"
#include "rcread/symbol_reader.h"
#include "rcread/toolbar_blocks.h"

namespace morvane {

std::vector<std::string> ListedToolbarIds(const std::vector<std::string>& script,
                                          const IdTable& symbols) {
  std::unordered_set<std::string> declared;
  for (const std::string& line : script) {
    if (std::optional<std::string> name = ToolbarHeaderName(line))
      declared.insert(std::move(*name));
  }
  std::vector<std::string> ids;
  for (const std::string& name : symbols.Names()) {
    if (declared.erase(name) > 0) ids.push_back(name);
  }
  return ids;
}

bool FindToolbarIds(const std::string& symbolFilePath, const std::string& scriptPath,
                    std::vector<std::string>& toolbarIds, Ui& ui) {
  toolbarIds.clear();
  TextReader reader;
  const OpenResult opened = OpenReported(reader, scriptPath, ui);
  if (opened == OpenResult::NotOpened) {
    ui.Message(MessageKind::Error, "Cannot open resource file.\nAborting");
  }
  if (opened != OpenResult::Opened) return false;
  IdTable symbols;
  ReadSymbolNames(symbolFilePath, symbols, ui);
  toolbarIds = ListedToolbarIds(reader.Lines(), symbols);
  return true;
}

}  // namespace morvane
