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

bool CollectKnownSymbols(const Editor& editor, IdTable& table) {
  if (editor.m_openMode == 1) return false;
  std::vector<std::string> files;
  GetIdFileList(editor.m_dataFolder, files, editor.m_ui);
  if (!ReadSymbolNames(editor.m_symbolFilePath, table, editor.m_ui)) return false;
  for (const std::string& file : files) {
    if (ReadSymbolNames(file, table, editor.m_ui)) continue;
    if (editor.m_ui.AskYesNo("Can't open " + file + " file for IDs parsing.\nDo you want to abort?",
                             MessageKind::Question)) {
      return false;
    }
  }
  return true;
}

}  // namespace morvane
