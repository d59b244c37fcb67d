#include "cli/json_text.h"

#include <cstdio>

#include "base/unicode.h"

namespace morvane::cli {

namespace {

std::string Escape(char c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  if (static_cast<unsigned char>(c) >= 0x20) return std::string(1, c);
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
  return escape;
}

}  // namespace

std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : Utf16LeToUtf8(Utf8ToUtf16Le(text))) quoted += Escape(c);
  return quoted + "\"";
}

}  // namespace morvane::cli
