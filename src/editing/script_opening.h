#pragma once

#include <string>

#include "editing/editor.h"

namespace morvane {

inline constexpr char kOpenFilter[] = "Resource File (*.rc)|*.rc|Bitmap Files (*.bmp)|*.bmp||";

// Whether opening a script fills the toolbar-ID list, which the window offers. A command that
// goes on to scan a toolbar it names needs none, and a large script is then read once less.
enum class ToolbarListing { Listed, Skipped };

// What opening a script does with the journal of a Generate that was stopped half way: carries it
// out (the window), or leaves it as it is for a command that only reads the project to report.
enum class InterruptedGenerates { Recovered, Left };

// Opens a resource script (its toolbars fill the toolbar-ID list) or, for any other extension, a
// bitmap in image-list mode, and sets the size fields and Scan button as the mode wants them, so
// that a script opened from the recent list after a bitmap is in script mode again. An empty
// path asks the person for a file; false when they cancel. A script that cannot be opened is
// reported either way.
bool OpenDocument(Editor& editor, std::string path, ToolbarListing listing = ToolbarListing::Listed,
                  InterruptedGenerates journal = InterruptedGenerates::Recovered);

// The header beside the script, whatever the case of its name ("Resource.h" is as common);
// Generate and Merge IDs write back into that very file.
std::string SymbolFilePathOf(const std::string& scriptPath);

enum class OpenOutcome { Cancelled, ScriptOpened, BitmapOpened };

// The Open command: OpenDocument with the given file (a chosen one when none is). After
// BitmapOpened the caller shows the New Toolbar dialog.
OpenOutcome OpenCommand(Editor& editor, const std::string& path = {});

// A recent-file command: reopens the script of that slot.
void OpenRecentFile(Editor& editor, int slot);

}  // namespace morvane
