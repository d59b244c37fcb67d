#pragma once

#include <string>

namespace morvane {

// The status line of a library list or window while a fill reads the folder; before the
// pictures are counted, total is 0.
std::string FillProgressText(int done, int total);

// The status line after a fill: how many pictures are shown of how many the folder holds.
std::string ShownPicturesText(int shown, int all);

}  // namespace morvane
