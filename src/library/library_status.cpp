/*
 * Words the status line during and after a fill, as in "Reading 3 of 12", "1 picture" or "3 of 12
 * pictures".
 */
#include "library/library_status.h"

namespace morvane {

namespace {

std::string Pictures(int count) {
  return std::to_string(count) + (count == 1 ? " picture" : " pictures");
}

}  // namespace

std::string FillProgressText(int done, int total) {
  if (total <= 0) return "Reading pictures";
  return "Reading " + std::to_string(done) + " of " + std::to_string(total);
}

std::string ShownPicturesText(int shown, int all) {
  // With nothing hidden, the total alone is enough.
  if (shown == all) return Pictures(all);
  return std::to_string(shown) + " of " + Pictures(all);
}

}  // namespace morvane
