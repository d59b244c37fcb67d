#pragma once

#include "editing/editor.h"

namespace morvane {

inline constexpr char kFirstRunMessage[] =
    "This is the first time that you are running Morvane.\nPlease check settings.";

// Creates the data folder, takes the folders and switches from the settings into the editor and
// creates missing folders. On a first run it shows the first-run message and returns true: the
// Options dialog is due.
bool InitialiseFromSettings(Editor& editor);

}  // namespace morvane
