#pragma once

#include <optional>
#include <string>

#include "base/text_file.h"

namespace morvane {

// The code page an 8-bit resource script is taken to be in when no "#pragma code_page" says.
inline constexpr int kDefaultCodePage = 1252;
inline constexpr int kUtf8CodePage = 65001;

// Text in a Windows code page as UTF-8, and back. Nothing when a character has no counterpart
// on the other side or the code page is unknown to the system.
std::optional<std::string> CodePageToUtf8(const std::string& bytes, int codePage);
std::optional<std::string> Utf8ToCodePage(const std::string& text, int codePage);

// A script's characters as its decoded lines hold them, as UTF-8: an 8-bit script's lines are
// in its code page, the others' in UTF-8 already. What does not decode becomes U+FFFD.
std::string ScriptTextToUtf8(const std::string& text, TextEncoding encoding, int codePage);
// UTF-8 text as such a script's lines hold it; nothing when its code page cannot hold it.
std::optional<std::string> Utf8ToScriptText(const std::string& text, TextEncoding encoding,
                                            int codePage);

}  // namespace morvane
