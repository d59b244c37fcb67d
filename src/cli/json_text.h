#pragma once

#include <string>

namespace morvane::cli {

// The text as a JSON string literal, quotes included: valid UTF-8 whatever the text held
// (malformed bytes become U+FFFD), with JSON's escapes.
std::string JsonString(const std::string& text);

}  // namespace morvane::cli
