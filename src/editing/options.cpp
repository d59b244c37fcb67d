/*
 * Carries the Options dialog's values between the settings store, the editor's live state and the
 * ID file list. LoadOptions gathers them into one OptionsValues; ApplyOptions stores an edited
 * one, copies the folders and switches into the editor and rewrites the list last.
 * ChosenFolderText and DeleteIdFileRow work on their arguments alone.
 */
#include "editing/options.h"

#include "base/file_error.h"
#include "base/paths.h"
#include "base/reported_reading.h"
#include "base/settings_keys.h"
#include "base/text_file.h"
#include "rcread/id_file_list.h"

namespace morvane {

namespace {

std::vector<std::string> ReadIdFileRows(Editor& editor) {
  TextReader reader;
  const OpenResult opened = OpenReported(reader, IdFileListPath(editor.DataFolder()), editor.Ui());
  // When the list is not opened, the dialog starts with one row, the default ID file. A list that
  // opens but holds no lines gives no rows.
  if (opened == OpenResult::NotOpened) return {DefaultIdFile(editor.DataFolder())};
  std::vector<std::string> rows;
  for (std::string line; reader.ReadLine(line);) rows.push_back(line);
  return rows;
}

void WriteIdFileRows(Editor& editor, const std::vector<std::string>& rows) {
  TextWriter writer;
  if (!writer.Open(IdFileListPath(editor.DataFolder()))) return;
  for (const std::string& row : rows) writer.WriteLine(row);
  // A FileError from Close ends as a message here, so ApplyOptions, whose last step this is, still
  // returns normally with the settings already written.
  try {
    writer.Close();
  } catch (const FileError& error) {
    editor.Ui().Message(MessageKind::Error, error.what());
  }
}

std::string FolderField(const std::string& text, const std::string& fallback) {
  return FolderPath(text.empty() ? fallback : text);
}

}  // namespace

OptionsValues LoadOptions(Editor& editor) {
  const SettingsStore& store = editor.Settings();
  OptionsValues values;
  values.tempFolder = settings::TempFolder(store, editor.DataFolder());
  values.libraryFolder = settings::LibraryFolder(store, editor.DataFolder());
  values.autoResize =
      store.GetInt(settings::kConfig, settings::kAutoResize, settings::kDefaultAutoResize);
  values.replaceOriginal = store.GetInt(settings::kConfig, settings::kReplaceOriginal,
                                        settings::kDefaultReplaceOriginal);
  values.cancelAllowed = !settings::IsFirstRun(store);
  values.recentListSize =
      store.GetInt(settings::kConfig, settings::kRecentListSize, settings::kDefaultRecentListSize);
  values.idFiles = ReadIdFileRows(editor);
  return values;
}

void ApplyOptions(Editor& editor, const OptionsValues& values) {
  // Each folder is worked out once, so the store and the editor get the same text. The default
  // names are appended without a separator, so DataFolder() has to end in one.
  const std::string library = FolderField(values.libraryFolder, editor.DataFolder() + "imgLib");
  const std::string temp = FolderField(values.tempFolder, editor.DataFolder() + "temp");
  SettingsStore& store = editor.Settings();
  store.WriteString(settings::kConfig, settings::kTempFolder, temp);
  store.WriteString(settings::kConfig, settings::kLibraryFolder, library);
  store.WriteInt(settings::kConfig, settings::kAutoResize, values.autoResize);
  store.WriteInt(settings::kConfig, settings::kReplaceOriginal, values.replaceOriginal);
  store.WriteInt(settings::kConfig, settings::kRecentListSize, values.recentListSize);
  store.WriteInt(settings::kConfig, settings::kVersion,
                 static_cast<int>(settings::kConfirmedVersion));
  // Only 1 turns auto-resize on, while any nonzero value turns replaceOriginal on. The recent list
  // size goes to the store alone.
  editor.Options().autoResize = values.autoResize == 1;
  editor.Options().replaceOriginal = values.replaceOriginal != 0;
  editor.Paths().tempFolder = temp;
  editor.Library().folder = library;
  WriteIdFileRows(editor, values.idFiles);
}

std::string ChosenFolderText(const std::string& folder) {
  std::string text = folder;
  if (!text.empty() && (text.back() == '\\' || text.back() == '/')) text.pop_back();
  return FolderPath(text);
}

int DeleteIdFileRow(std::vector<std::string>& rows, int selected) {
  // An index outside the rows erases nothing and offers the first row, or -1 when the list is
  // empty.
  if (selected < 0 || static_cast<std::size_t>(selected) >= rows.size())
    return rows.empty() ? -1 : 0;
  rows.erase(rows.begin() + selected);
  // With three rows, deleting row 1 returns 1, the row that moved up into its place; deleting row
  // 2 returns -1, since no row follows it.
  return static_cast<std::size_t>(selected) < rows.size() ? selected : -1;
}

}  // namespace morvane
