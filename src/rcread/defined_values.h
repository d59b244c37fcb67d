#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// What a "#define NAME value" line defines: the name and the first word of the value.
struct Definition {
  std::string name;   // empty for other lines and definitions without value
  std::string value;  // up to a blank or a comment
};
Definition ReadDefinition(std::string_view line);

// A "#define NAME value" line whose value is a whole number.
struct DefinedValue {
  std::string name;
  long long value = 0;
  bool operator==(const DefinedValue&) const = default;
};

// The header's definitions with a number as value (decimal, 0x hexadecimal, with or without
// U and L suffixes), in line order.
std::vector<DefinedValue> ReadDefinedValues(const std::vector<std::string_view>& header);
std::vector<DefinedValue> ReadDefinedValues(const std::vector<std::string>& header);

// The number a resource script or header writes as such a value; nothing for anything else.
std::optional<long long> NumberValue(std::string_view text);

}  // namespace morvane
