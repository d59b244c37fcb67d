#include "rcread/known_symbols.h"

#include "base/reported_reading.h"
#include "base/strings.h"
#include "base/text_file.h"
#include "rcread/id_file_list.h"
#include "rcread/symbol_reader.h"

namespace morvane {

bool GetIdFileList(const std::string& dataFolder, std::vector<std::string>& files, Ui& ui) {
  TextReader reader;
  const OpenResult opened = OpenReported(reader, IdFileListPath(dataFolder), ui);
  if (opened == OpenResult::NotOpened) files.push_back(DefaultIdFile(dataFolder));
  for (std::string line; reader.ReadLine(line);) files.push_back(TrimBlanks(line));
  return true;
}

bool CollectKnownSymbols(const std::string& headerPath, const std::string& dataFolder, Ui& ui,
                         IdTable& table) {
  std::vector<std::string> files;
  GetIdFileList(dataFolder, files, ui);
  if (!ReadSymbolNames(headerPath, table, ui)) return false;
  for (const std::string& file : files) {
    if (ReadSymbolNames(file, table, ui)) continue;
    if (ui.AskYesNo("Can't open " + file + " file for IDs parsing.\nDo you want to abort?",
                    MessageKind::Question)) {
      return false;
    }
  }
  return true;
}

}  // namespace morvane
