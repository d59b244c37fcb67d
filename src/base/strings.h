#pragma once

#include <string>
#include <string_view>

namespace morvane {

// Blanks are spaces and tabs, as resource scripts and headers use them.
// Inline: parsers call it for every character of a script.
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
std::string TrimBlanks(const std::string& text);
// The same without a copy, for readers of many lines.
std::string_view TrimBlanks(std::string_view text);

// Without leading and trailing white space of any kind.
std::string TrimWhiteSpace(const std::string& text);

std::string UpperCase(std::string text);
std::string LowerCase(std::string text);

// Whether text starts with word, followed by a blank or nothing.
bool StartsWithWord(const std::string& text, const std::string& word);

}  // namespace morvane
