/*
 * Brings the editor from its stored settings to a state it can work in. The data folder comes
 * first because the temp and library folders are looked up with it, and those two are made once
 * their paths are known.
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
  if (!IsExistingFolder(editor.m_dataFolder)) CreateFolderPath(editor.m_dataFolder);
  const SettingsStore& store = editor.m_settings;
  editor.m_tempFolder = FolderPath(settings::TempFolder(store, editor.m_dataFolder));
  editor.m_libraryFolder = FolderPath(settings::LibraryFolder(store, editor.m_dataFolder));
  EnsureFolder(editor.m_tempFolder);
  EnsureFolder(editor.m_libraryFolder);
  editor.m_autoResize =
      store.GetInt(settings::kConfig, settings::kAutoResize, settings::kDefaultAutoResize);
  editor.m_replaceOriginal = store.GetInt(settings::kConfig, settings::kReplaceOriginal,
                                          settings::kDefaultReplaceOriginal);
  // Tested last, so folders and switches are in place on a first run too.
  if (!settings::IsFirstRun(store)) return false;
  editor.m_ui.Message(MessageKind::Information, kFirstRunMessage);
  return true;
}

}  // namespace morvane
