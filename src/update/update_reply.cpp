/*
 * Splits the update server's answer into its fields and reads a version as a number for
 * comparison. A malformed answer gives nothing, while a version without a number gives 0.
 */
#include "update/update_reply.h"

#include <charconv>
#include <vector>

namespace morvane {

std::optional<UpdateReply> ParseUpdateReply(std::string_view body) {
  if (body.empty() || body.front() != '|') return std::nullopt;
  std::string_view rest = body.substr(1);
  std::vector<std::string> fields;
  for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
    fields.emplace_back(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
  }
  if (fields.size() != 3) return std::nullopt;
  return UpdateReply{fields[0], fields[1], fields[2]};
}

double VersionNumber(std::string_view text) {
  const auto start = text.find_first_not_of(" \t\n\v\f\r");
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(start);
  // from_chars takes no plus sign; strtod does, but not one followed by a minus.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return 0;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

}  // namespace morvane
