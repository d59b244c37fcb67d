/*
 * Gathers the symbols a project can use into one table: the project's own header first, then each
 * file of the ID list, and the built-in framework symbols if no framework header was read.
 */
#include "rcread/known_symbols.h"

#include "base/paths.h"
#include "base/reported_reading.h"
#include "base/strings.h"
#include "base/text_file.h"
#include "rcread/framework_symbols.h"
#include "rcread/id_file_list.h"
#include "rcread/symbol_reader.h"

namespace morvane {

namespace {

constexpr char kFrameworkHeader[] = "afxres.h";

// Only the file name counts, so an afxres.h in any folder replaces the built-in symbols.
bool IsFrameworkHeader(const std::string& path) {
  return EqualsIgnoringCase(FileNameOf(path), kFrameworkHeader);
}

}  // namespace

// Appends to files without clearing it; isDefault may be null.
bool GetIdFileList(const std::string& dataFolder, std::vector<std::string>& files, Ui& ui,
                   bool* isDefault) {
  TextReader reader;
  const OpenResult opened = OpenReported(reader, IdFileListPath(dataFolder), ui);
  if (isDefault) *isDefault = opened == OpenResult::NotOpened;
  if (opened == OpenResult::NotOpened) files.push_back(DefaultIdFile(dataFolder));
  for (std::string line; reader.ReadLine(line);) files.push_back(TrimBlanks(line));
  return true;
}

bool CollectKnownSymbols(const std::string& headerPath, const std::string& dataFolder, Ui& ui,
                         IdTable& table) {
  std::vector<std::string> files;
  bool isDefault = false;
  GetIdFileList(dataFolder, files, ui, &isDefault);
  // The project's header is required, so its failure ends the collection without a question,
  // unlike that of a listed file.
  if (!ReadSymbolNames(headerPath, table, ui)) return false;
  bool frameworkRead = false;
  for (const std::string& file : files) {
    // Nothing creates the default entry: without it the built-in symbols stand in.
    if (isDefault && !IsExistingFile(file)) continue;
    if (ReadSymbolNames(file, table, ui)) {
      frameworkRead = frameworkRead || IsFrameworkHeader(file);
      continue;
    }
    // Going on is the safe answer: at worst a symbol is defined once more.
    if (ui.AskYesNo("Can't open " + file + " file for IDs parsing.\nDo you want to abort?",
                    MessageKind::Question, false)) {
      return false;
    }
  }
  // Adding the built-in symbols after a framework header was read would repeat names in the table.
  if (!frameworkRead) AddFrameworkSymbols(table);
  return true;
}

}  // namespace morvane
