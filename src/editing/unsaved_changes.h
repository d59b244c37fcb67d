#pragma once

#include "editing/editor.h"

namespace morvane {

inline constexpr char kGenerateChoice[] = "Generate";
inline constexpr char kDiscardChoice[] = "Discard";
inline constexpr char kCancelChoice[] = "Cancel";

// Before the loaded toolbar is replaced or the program ends. When the toolbar is modified, asks
// whether to generate it into the project first, to discard the changes or to cancel. True when
// the caller may go on: nothing was modified, the person chose Discard, or the chosen Generate
// left the toolbar unmodified (a Generate that failed, or that did not replace the project's
// script, keeps the changes and the caller stops).
bool ResolveUnsavedToolbar(Editor& editor);

}  // namespace morvane
