#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

// Toolbar IDs and command symbols end up as C macro names in the project's header.
inline constexpr std::size_t kMaxIdentifierLength = 64;

// Letters, digits and "_", not starting with a digit, 1 to 64 characters.
bool IsCIdentifier(std::string_view text);

// The text made into such an identifier: every other character becomes "_", a leading digit gets
// a "_" before it, the result is cut to 64 characters; an empty text gives "_".
std::string MakeCIdentifier(std::string_view text);

}  // namespace morvane
