#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The update server's answer: "|version|link text|download address|", anything after the
// fourth bar ignored.
struct UpdateReply {
  std::string version;
  std::string linkText;
  std::string downloadAddress;
  friend bool operator==(const UpdateReply&, const UpdateReply&) = default;
};

// Nothing unless the body starts with "|" and holds exactly four bars.
std::optional<UpdateReply> ParseUpdateReply(std::string_view body);

// A version as a number, read like strtod in the C locale (leading white space skipped, the
// longest decimal prefix taken, 0 when there is none), whatever locale the process runs in.
double VersionNumber(std::string_view text);

}  // namespace morvane
