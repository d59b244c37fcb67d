#include "rcread/defined_values.h"

#include "base/strings.h"
#include "rcread/c_integer.h"

namespace morvane {

namespace {

constexpr char kDefine[] = "#define";

}  // namespace

std::optional<long long> NumberValue(const std::string& text) {
  const std::optional<CInteger> number = ParseCInteger(TrimBlanks(text));
  if (!number) return std::nullopt;
  return number->value;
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
