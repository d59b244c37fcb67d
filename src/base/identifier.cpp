#include "base/identifier.h"

#include <algorithm>

namespace morvane {

namespace {

// Plain ASCII on purpose: the locale must not let other letters through.
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool IsCIdentifier(std::string_view text) {
  if (text.empty() || text.size() > kMaxIdentifierLength || IsDigit(text.front())) return false;
  for (const char c : text) {
    if (!IsLetter(c) && !IsDigit(c)) return false;
  }
  return true;
}

std::string MakeCIdentifier(std::string_view text) {
  std::string identifier;
  if (text.empty() || IsDigit(text.front())) identifier = "_";
  for (const char c : text) identifier += IsLetter(c) || IsDigit(c) ? c : '_';
  identifier.resize(std::min(identifier.size(), kMaxIdentifierLength));
  return identifier;
}

}  // namespace morvane
