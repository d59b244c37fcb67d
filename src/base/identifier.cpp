/*
 * Tests and builds ASCII identifiers by one shared character rule, so whatever MakeCIdentifier
 * returns passes IsCIdentifier.
 */
#include "base/identifier.h"

namespace morvane {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// ASCII only: the locale must not widen what a resource compiler reads.
bool IsIdentifierCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_';
}

bool IsCIdentifier(std::string_view text) {
  if (text.empty() || text.size() > kMaxIdentifierLength || IsDigit(text.front())) return false;
  for (const char c : text) {
    if (!IsIdentifierCharacter(c)) return false;
  }
  return true;
}

std::string MakeCIdentifier(std::string_view text) {
  std::string identifier;
  if (text.empty() || IsDigit(text.front())) identifier += '_';
  for (const char c : text) {
    // The '_' put before a digit counts toward the limit: 64 digits become '_' and the first 63 of
    // them.
    if (identifier.size() == kMaxIdentifierLength) break;
    identifier += IsIdentifierCharacter(c) ? c : '_';
  }
  return identifier;
}

}  // namespace morvane
