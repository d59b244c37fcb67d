#pragma once

#include <string>
#include <vector>

#include "editing/editor.h"

namespace morvane {

// The values the Options dialog shows and applies.
struct OptionsValues {
  std::string tempFolder;
  std::string libraryFolder;
  int autoResize = 0;
  int replaceOriginal = 1;
  int recentListSize = 4;
  std::vector<std::string> idFiles;  // rows of "additional file to parse for IDs"
  bool cancelAllowed = true;         // not before the settings were confirmed once
};

inline constexpr int kMaxRecentListSize = 10;

// The values from the settings and "idfiles.txt" (file errors are reported through the Ui).
OptionsValues LoadOptions(Editor& editor);

// Writes the settings (confirming them), copies folders and switches into the editor and rewrites
// "idfiles.txt". An empty folder field falls back to its default.
void ApplyOptions(Editor& editor, const OptionsValues& values);

// A folder chosen in the folder browser as the field shows it: with exactly one trailing separator.
std::string ChosenFolderText(const std::string& folder);

// The row list after DEL: the first selected row removed (nothing without a selection); returns
// the row to select afterwards.
int DeleteIdFileRow(std::vector<std::string>& rows, int selected);

}  // namespace morvane
