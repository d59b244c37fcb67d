#pragma once

#include <string>
#include <utility>
#include <vector>

#include "imagekit/rgb.h"

namespace morvane::cli {

// The values options take, read from their words; each throws UsageError for a word it refuses,
// saying what the word had to be.

int Number(const std::string& word, const std::string& what);
// RRGGBB in hexadecimal.
imagekit::Rgb Colour(const std::string& word);
// A symbol or ID the program allows.
std::string Identifier(const std::string& word, const std::string& what);
// --size's WxH, a button size the program allows.
std::pair<int, int> ButtonSize(const std::string& word);
// word when it is one of choices.
std::string Choice(const std::string& word, const std::vector<std::string>& choices,
                   const std::string& option);

}  // namespace morvane::cli
