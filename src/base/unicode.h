#pragma once

#include <string>

namespace morvane {

// Conversions between UTF-8 text and UTF-16LE bytes; malformed input becomes U+FFFD.
std::string Utf16LeToUtf8(const std::string& bytes);
std::string Utf8ToUtf16Le(const std::string& text);

}  // namespace morvane
