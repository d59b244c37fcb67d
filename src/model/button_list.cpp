/*
 * Compares button lists by what they make, entry by entry and then by their strings.
 */
#include "model/button_list.h"

#include <algorithm>

namespace morvane {

namespace {

bool SameEntry(const ButtonEntry& left, const ButtonEntry& right) {
  return left.Kind == right.Kind && left.Command == right.Command &&
         left.ImageFile == right.ImageFile && left.IsNew == right.IsNew;
}

}  // namespace

bool SameEntries(const std::vector<ButtonEntry>& left, const std::vector<ButtonEntry>& right) {
  // Both ends are passed, so lists of different lengths are unequal and nothing is read past the
  // shorter one.
  return std::equal(left.begin(), left.end(), right.begin(), right.end(), SameEntry);
}

bool SameButtons(const ButtonList& left, const ButtonList& right) {
  return SameEntries(left.entries, right.entries) && left.strings == right.strings;
}

}  // namespace morvane
