#include "cli/cli_option_values.h"

#include <algorithm>
#include <charconv>

#include "cli/cli_arguments.h"
#include "editing/toolbar_rules.h"

namespace morvane::cli {

int Number(const std::string& word, const std::string& what) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    throw UsageError(what + " must be a whole number, not \"" + word + "\"");
  }
  return value;
}

imagekit::Rgb Colour(const std::string& word) {
  if (word.size() != 6 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    throw UsageError("a colour is written RRGGBB, not \"" + word + "\"");
  }
  const auto channel = [&](int at) {
    return static_cast<std::uint8_t>(std::stoi(word.substr(at, 2), nullptr, 16));
  };
  return imagekit::Rgb{channel(0), channel(2), channel(4)};
}

std::string Identifier(const std::string& word, const std::string& what) {
  if (!IsAllowedSymbol(word)) {
    throw UsageError(what + " \"" + word + "\" is not allowed: " + kSymbolRuleMessage);
  }
  return word;
}

std::pair<int, int> ButtonSize(const std::string& word) {
  const auto x = word.find('x');
  if (x == std::string::npos) throw UsageError("--size is written WxH, not \"" + word + "\"");
  const int width = Number(word.substr(0, x), "the button width");
  const int height = Number(word.substr(x + 1), "the button height");
  if (const auto problem = ButtonSizeProblem(width, height)) throw UsageError(*problem);
  return {width, height};
}

std::string Choice(const std::string& word, const std::vector<std::string>& choices,
                   const std::string& option) {
  if (std::find(choices.begin(), choices.end(), word) != choices.end()) return word;
  std::string listed = choices.front();
  for (std::size_t i = 1; i < choices.size(); ++i) {
    listed += (i + 1 < choices.size() ? ", " : " or ") + choices[i];
  }
  throw UsageError(option + " is " + listed);
}

}  // namespace morvane::cli
