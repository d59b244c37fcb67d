/*
 * Holds width and height to the same limits, both ends included: 256 x 1 passes, 0 x 16 and 257 x
 * 16 are refused.
 */
#include "editing/toolbar_rules.h"

namespace morvane {

std::optional<std::string> ButtonSizeProblem(int width, int height) {
  const auto fits = [](int side) { return side >= 1 && side <= kMaxButtonSide; };
  if (fits(width) && fits(height)) return std::nullopt;
  return "Buttons of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels are not possible: a button is 1 to " + std::to_string(kMaxButtonSide) +
         " pixels wide and high.";
}

}  // namespace morvane
