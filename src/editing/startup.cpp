/*
 * Prepares the editor from the stored settings: the data folder comes first, then the temp and
 * library folders are resolved and created if missing, then the switches are read. The first-run
 * check comes last, so even a first run leaves the editor with folders and options set.
 */
#include "editing/startup.h"

#include "base/paths.h"
#include "base/settings_keys.h"

namespace morvane {

namespace {

void EnsureFolder(const std::string& folder) {
  if (!IsExistingFolder(folder)) CreateFolder(folder);
}

}  // namespace

bool InitialiseFromSettings(Editor& editor) {
  // The application data folder always exists on Windows; elsewhere it may have to be made.
  if (!IsExistingFolder(editor.DataFolder())) CreateFolderPath(editor.DataFolder());
  const SettingsStore& store = editor.Settings();
  editor.Paths().tempFolder = FolderPath(settings::TempFolder(store, editor.DataFolder()));
  editor.Library().folder = FolderPath(settings::LibraryFolder(store, editor.DataFolder()));
  EnsureFolder(editor.Paths().tempFolder);
  EnsureFolder(editor.Library().folder);
  // Only a stored 1 turns this on, whereas replaceOriginal below accepts any nonzero value.
  editor.Options().autoResize =
      store.GetInt(settings::kConfig, settings::kAutoResize, settings::kDefaultAutoResize) == 1;
  editor.Options().replaceOriginal = store.GetInt(settings::kConfig, settings::kReplaceOriginal,
                                                  settings::kDefaultReplaceOriginal) != 0;
  if (!settings::IsFirstRun(store)) return false;
  editor.Ui().Message(MessageKind::Information, kFirstRunMessage);
  return true;
}

}  // namespace morvane
