#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace morvane {

enum class ServiceType { Http, Https };

// An absolute http or https address split into the parts a request needs.
struct WebAddress {
  ServiceType service = ServiceType::Http;
  std::string server;      // host name or address, IPv6 in brackets
  std::uint16_t port = 0;  // the scheme's default when the address names none
  std::string objectPath;  // path and query, at least "/"
};

// Nothing unless the text is an absolute, well-formed http or https address with a host.
std::optional<WebAddress> SplitWebAddress(const std::string& text);

// Whether an address that came from outside (the update server) may be handed to the system's
// browser: only http and https addresses are.
bool IsOpenableAddress(const std::string& text);

}  // namespace morvane
