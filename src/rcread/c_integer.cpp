#include "rcread/c_integer.h"

#include <charconv>

namespace morvane {

namespace {

// Accepts no suffix at all, but not a mixed-case long such as "lL".
bool IsSuffix(std::string_view suffix) {
  for (const std::string u : {"", "u", "U"}) {
    for (const std::string l : {"", "l", "L", "ll", "LL"}) {
      if (suffix == u + l || suffix == l + u) return true;
    }
  }
  return false;
}

bool HasUpperHexDigit(std::string_view digits) {
  return digits.find_first_of("ABCDEF") != std::string_view::npos;
}

}  // namespace

std::optional<CInteger> ParseCInteger(std::string_view token) {
  CInteger result;
  IntegerForm& form = result.form;
  std::string_view digits = token;
  if (token.size() > 1 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
    form.base = 16;
    form.upperPrefix = token[1] == 'X';
    digits.remove_prefix(2);
  } else if (token.size() > 1 && token[0] == '0') {
    form.base = 8;
    digits.remove_prefix(1);
  }
  if (!digits.empty() && digits.front() == '-') return std::nullopt;  // from_chars takes a sign
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, result.value, form.base);
  // An overflow counts as no digits used, so it is turned down below like text that is no number.
  const std::size_t used =
      error == std::errc() ? static_cast<std::size_t>(stop - digits.data()) : 0;
  // For "0" nothing follows the prefix and the value is 0. For "09" the 9 is left over as a suffix
  // and fails the suffix test.
  if (used == 0) {
    // Only the octal prefix may stand alone ("0u"); anything else is no number or too big.
    if (form.base != 8) return std::nullopt;
    result.value = 0;
  }
  form.suffix = std::string(digits.substr(used));
  if (!IsSuffix(form.suffix)) return std::nullopt;
  form.digits = used;
  form.upperDigits = HasUpperHexDigit(digits.substr(0, used));
  return result;
}

std::string FormatCInteger(long long value, const IntegerForm& form) {
  char buffer[32];
  const auto [stop, error] = std::to_chars(buffer, buffer + sizeof buffer, value, form.base);
  std::string digits(buffer, error == std::errc() ? stop : buffer);
  if (form.upperDigits) {
    for (char& c : digits) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  }
  // Leading zeros would make a decimal number octal.
  if (form.base != 10 && digits.size() < form.digits) {
    digits.insert(0, form.digits - digits.size(), '0');
  }
  // Appended in place: GCC 12 at -O3 raises false -Wrestrict alarms on prefix + digits.
  std::string text = form.base == 16 ? (form.upperPrefix ? "0X" : "0x") : form.base == 8 ? "0" : "";
  text.append(digits);
  text.append(form.suffix);
  return text;
}

}  // namespace morvane
