#pragma once

#include "base/recent_file_list.h"
#include "base/scripted_ui.h"
#include "base/settings_store.h"
#include "editing/editor.h"
#include "temp_dir.h"

namespace morvane::test {

// An editor over a scripted Ui, an in-memory store and a data folder of its own.
struct EditorFixture {
  explicit EditorFixture(int recentSlots = 4)
      : recent(recentSlots), editor(ui, store, recent, data.Folder()) {
    editor.m_tempFolder = temp.Folder();
    editor.m_libraryFolder = library.Folder();
  }

  // The editor's work folder in the temp folder, where it writes its files.
  std::string Work() const { return WorkFolderOf(editor); }
  std::string WorkFile(const std::string& name) const { return Work() + name; }

  TempDir data;
  TempDir temp;
  TempDir library;
  ScriptedUi ui;
  MemorySettingsStore store;
  RecentFileList recent;
  Editor editor;
};

}  // namespace morvane::test
