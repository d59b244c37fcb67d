/*
 * Trims, changes case and matches leading words one byte at a time, so multi-byte characters are
 * not treated as units. The string_view trim returns a part of the caller's text, which must
 * outlive the result.
 */
#include "base/strings.h"

#include <algorithm>
#include <cctype>

namespace morvane {

std::string TrimBlanks(const std::string& text) {
  // The explicit view selects the other overload; passing text itself would recurse without end.
  return std::string(TrimBlanks(std::string_view(text)));
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string TrimWhiteSpace(const std::string& text) {
  // Taking unsigned char matters: a negative char is undefined for isspace.
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
  // For all-blank text first is the end and last the beginning, giving an empty string.
  return first < last ? std::string(first, last) : "";
}

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool StartsWithWord(const std::string& text, const std::string& word) {
  // With word "ICON", "ICON 5" and "ICON" match but "ICONS" does not. A shorter text already fails
  // the compare, so the index stays in range.
  return text.compare(0, word.size(), word) == 0 &&
         (text.size() == word.size() || IsBlank(text[word.size()]));
}

}  // namespace morvane
