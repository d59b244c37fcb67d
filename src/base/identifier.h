#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

// The longest identifier the program writes or accepts: resource compilers and C compilers all
// take this many significant characters.
inline constexpr std::size_t kMaxIdentifierLength = 64;

// An ASCII letter, digit or '_'.
bool IsIdentifierCharacter(char c);

// Whether text is a C identifier of 1 to kMaxIdentifierLength characters: ASCII letters, digits
// and '_', not starting with a digit.
bool IsCIdentifier(std::string_view text);

// The nearest identifier to any text (a file name, say): every other character becomes '_', a
// leading digit gets a '_' before it, the result is cut to kMaxIdentifierLength, and empty text
// gives "_".
std::string MakeCIdentifier(std::string_view text);

}  // namespace morvane
