/*
 * Converts text between a code page and UTF-8 with the system's own converter, by way of UTF-16 on
 * Windows and with iconv elsewhere. Text goes through in stages: ASCII comes back unchanged
 * whatever the code page, then UTF-8 is checked by a round trip, and only the rest reaches
 * Convert. The two script functions sit on top and add the script's encoding to the choice of code
 * page. Decoding a script always yields text, while encoding one can yield nothing.
 */
#include "base/code_page.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#include <memory>
#endif

#include "base/unicode.h"

namespace morvane {

namespace {

constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";

#ifdef _WIN32

std::optional<std::wstring> ToWide(const std::string& bytes, UINT codePage) {
  // The API treats a size of zero as an error, so empty text is answered here.
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  // The first call, with no buffer, only measures; MB_ERR_INVALID_CHARS makes an invalid byte fail
  // here with length 0.
  const int length =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
  return wide;
}

// Without best-fit mapping: a character the code page lacks is a failure, not a look-alike.
std::optional<std::string> FromWide(const std::wstring& wide, UINT codePage) {
  if (wide.empty()) return std::string();
  const bool utf8 = codePage == CP_UTF8;
  // For UTF-8 the API rejects both the best-fit flag and a pointer for the used default, so
  // neither is passed.
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* used = utf8 ? nullptr : &usedDefault;
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, used);
  if (length == 0 || usedDefault) return std::nullopt;
  std::string bytes(length, '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, nullptr, used);
  return bytes;
}

std::optional<std::string> Convert(const std::string& text, int from, int to) {
  const std::optional<std::wstring> wide = ToWide(text, static_cast<UINT>(from));
  if (!wide) return std::nullopt;
  return FromWide(*wide, static_cast<UINT>(to));
}

#else

std::string IconvName(int codePage) {
  return codePage == kUtf8CodePage ? "UTF-8" : "CP" + std::to_string(codePage);
}

std::optional<std::string> Convert(const std::string& text, int from, int to) {
  const iconv_t handle = iconv_open(IconvName(to).c_str(), IconvName(from).c_str());
  if (handle == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  const std::unique_ptr<void, int (*)(iconv_t)> closer(handle, &iconv_close);
  std::string in = text;
  // A first guess, 56 bytes for 10 bytes of input; the loop doubles it when it is too small.
  std::string out(text.size() * 4 + 16, '\0');
  char* inAt = in.data();
  std::size_t inLeft = in.size();
  char* outAt = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(handle, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1)) continue;
    // E2BIG only means the output is full; any other error is input that cannot be converted.
    if (errno != E2BIG) return std::nullopt;
    // Resizing may move the buffer, so outAt is rebuilt from the count written: with 1 of 56 bytes
    // left, 55 are kept and 57 of 112 are free. iconv has already moved inAt past what it
    // converted.
    const std::size_t written = out.size() - outLeft;
    out.resize(out.size() * 2);
    outAt = out.data() + written;
    outLeft = out.size() - written;
  }
  out.resize(out.size() - outLeft);
  return out;
}

#endif

bool IsAscii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Malformed UTF-8 is no text any code page holds, UTF-8 included.
bool IsUtf8(const std::string& text) {
  return Utf16LeToUtf8(Utf8ToUtf16Le(text)) == text;
}

}  // namespace

std::optional<std::string> CodePageToUtf8(const std::string& bytes, int codePage) {
  if (IsAscii(bytes)) return bytes;
  if (codePage == kUtf8CodePage) return IsUtf8(bytes) ? std::optional(bytes) : std::nullopt;
  return Convert(bytes, codePage, kUtf8CodePage);
}

std::optional<std::string> Utf8ToCodePage(const std::string& text, int codePage) {
  if (IsAscii(text)) return text;
  if (!IsUtf8(text)) return std::nullopt;
  if (codePage == kUtf8CodePage) return text;
  return Convert(text, kUtf8CodePage, codePage);
}

std::string ScriptTextToUtf8(const std::string& text, TextEncoding encoding, int codePage) {
  if (encoding != TextEncoding::Bytes) return text;
  if (const std::optional<std::string> decoded = CodePageToUtf8(text, codePage)) return *decoded;
  std::string out;
  // One bad character fails the whole conversion, so here each byte from 0x80 up becomes its own
  // U+FFFD, even one that would decode alone.
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
    } else {
      out += kReplacementUtf8;
    }
  }
  return out;
}

std::optional<std::string> Utf8ToScriptText(const std::string& text, TextEncoding encoding,
                                            int codePage) {
  // Scripts not held as bytes still pass the UTF-8 check, so malformed text gives nothing for them
  // too.
  return Utf8ToCodePage(text, encoding == TextEncoding::Bytes ? codePage : kUtf8CodePage);
}

}  // namespace morvane
