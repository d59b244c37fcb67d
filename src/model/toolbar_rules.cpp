/*
 * Holds the rules for command symbols and button sizes as functions without shared state; the two
 * problem checks return nothing when all is well, else the finished message.
 */
#include "model/toolbar_rules.h"

#include <algorithm>

#include "base/identifier.h"
#include "base/strings.h"

namespace morvane {

bool IsAllowedSymbol(std::string_view text) {
  return IsCIdentifier(text) && !text.starts_with("_APS_");
}

// Each inner space becomes its own underscore, so " Open  File " gives "Open__File". No other
// character is replaced: whether the result may be used is for IsAllowedSymbol to say.
std::string CommandSymbol(const std::string& text) {
  std::string symbol = TrimWhiteSpace(text);
  std::replace(symbol.begin(), symbol.end(), ' ', '_');
  return symbol;
}

std::optional<std::string> MissingSymbolProblem(const std::vector<ButtonEntry>& entries) {
  for (std::size_t row = 0; row < entries.size(); ++row) {
    if (entries[row].IsButton() && entries[row].Command.empty()) {
      return "The button in row " + std::to_string(row + 1) +
             " has no symbol: every button needs one.\nNothing was written.";
    }
  }
  return std::nullopt;
}

std::optional<std::string> ButtonSizeProblem(int width, int height) {
  const auto fits = [](int side) { return side >= 1 && side <= kMaxButtonSide; };
  if (fits(width) && fits(height)) return std::nullopt;
  return "Buttons of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels are not possible: a button is 1 to " + std::to_string(kMaxButtonSide) +
         " pixels wide and high.";
}

}  // namespace morvane
