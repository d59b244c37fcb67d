#pragma once

#include <string>
#include <utility>
#include <vector>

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
    editor.Paths().tempFolder = temp.Folder();
    editor.Library().folder = library.Folder();
  }

  // The editor's work folder in the temp folder, where it writes its files.
  std::string Work() const { return editor.WorkFolder(); }
  std::string WorkFile(const std::string& name) const { return Work() + name; }

  TempDir data;
  TempDir temp;
  TempDir library;
  ScriptedUi ui;
  MemorySettingsStore store;
  RecentFileList recent;
  Editor editor;
};

// A toolbar of that size holding the entries, as a script would give it.
inline void SetToolbar(Editor& editor, int width, int height, std::vector<ButtonEntry> entries = {},
                       std::string toolbarId = {}, std::string bitmapId = {}) {
  editor.Document() = ToolbarDocument(ToolbarResource{std::move(bitmapId), "", std::move(toolbarId),
                                                      width, height, std::move(entries)});
}

// The entries in place of the toolbar's own, its strings kept.
inline void SetEntries(Editor& editor, std::vector<ButtonEntry> entries) {
  editor.Document().RestoreButtons({std::move(entries), editor.Document().Strings()});
}

inline void AppendEntry(Editor& editor, ButtonEntry entry) {
  std::vector<ButtonEntry> entries = editor.Document().Entries();
  entries.push_back(std::move(entry));
  SetEntries(editor, std::move(entries));
}

}  // namespace morvane::test
