#include "rcread/defined_values.h"

#include <charconv>

#include "base/strings.h"

namespace morvane {

namespace {

constexpr char kDefine[] = "#define";

std::string WithoutSuffix(std::string text) {
  while (!text.empty() &&
         (text.back() == 'u' || text.back() == 'U' || text.back() == 'l' || text.back() == 'L')) {
    text.pop_back();
  }
  return text;
}

}  // namespace

std::optional<long long> NumberValue(const std::string& text) {
  std::string digits = WithoutSuffix(TrimBlanks(text));
  int base = 10;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits.erase(0, 2);
    base = 16;
  }
  long long value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (digits.empty() || error != std::errc() || stop != end || digits[0] == '-')
    return std::nullopt;
  return value;
}

std::vector<DefinedValue> ReadDefinedValues(const std::vector<std::string>& header) {
  std::vector<DefinedValue> values;
  for (const std::string& line : header) {
    if (line.compare(0, 7, kDefine) != 0 || line.size() == 7 || !IsBlank(line[7])) continue;
    const std::string rest = TrimBlanks(line.substr(7));
    const auto gap = rest.find_first_of(" \t");
    if (gap == std::string::npos) continue;
    const std::string valueText = TrimBlanks(rest.substr(gap));
    const auto valueEnd = valueText.find_first_of(" \t/");
    if (const auto value = NumberValue(valueText.substr(0, valueEnd))) {
      values.push_back({rest.substr(0, gap), *value});
    }
  }
  return values;
}

}  // namespace morvane
