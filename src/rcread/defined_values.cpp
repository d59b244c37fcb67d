/*
 * Reads "#define" lines in two steps: ReadDefinition cuts out the name and the first word of the
 * value, and ReadDefinedValues keeps those whose value NumberValue accepts.
 */
#include "rcread/defined_values.h"

#include "base/strings.h"
#include "rcread/c_integer.h"

namespace morvane {

namespace {

constexpr char kDefine[] = "#define";

}  // namespace

std::optional<long long> NumberValue(std::string_view text) {
  const std::optional<CInteger> number = ParseCInteger(TrimBlanks(text));
  if (!number) return std::nullopt;
  return number->value;
}

Definition ReadDefinition(std::string_view line) {
  if (line.compare(0, 7, kDefine) != 0) return {};
  const std::string_view rest = TrimBlanks(line.substr(7));
  const auto gap = rest.find_first_of(" \t");
  if (gap == std::string_view::npos) return {};
  // "#define ID_A 100// x" gives "ID_A" and "100"; with no blank or slash after the value, the
  // whole rest is taken.
  const std::string_view value = TrimBlanks(rest.substr(gap));
  return {std::string(rest.substr(0, gap)),
          std::string(value.substr(0, value.find_first_of(" \t/")))};
}

std::vector<DefinedValue> ReadDefinedValues(const std::vector<std::string>& header) {
  // The views refer to the caller's strings and are used only during this call.
  return ReadDefinedValues(std::vector<std::string_view>(header.begin(), header.end()));
}

std::vector<DefinedValue> ReadDefinedValues(const std::vector<std::string_view>& header) {
  std::vector<DefinedValue> values;
  for (const std::string_view line : header) {
    // "#define" must stand as a word of its own here.
    if (line.size() <= 7 || !IsBlank(line[7])) continue;
    const Definition definition = ReadDefinition(line);
    if (definition.name.empty()) continue;
    // Values in parentheses, with a sign or naming another symbol are passed over without notice.
    if (const auto value = NumberValue(definition.value)) {
      values.push_back({definition.name, *value});
    }
  }
  return values;
}

}  // namespace morvane
