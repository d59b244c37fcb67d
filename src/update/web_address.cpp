/*
 * Splits an address with libcurl's URL parser and accepts it only when it is a complete http or
 * https one. SplitWebAddress does the work, and IsOpenableAddress merely asks whether it
 * succeeded, so both apply the same rules.
 */
#include "update/web_address.h"

#include <curl/curl.h>

#include <charconv>
#include <memory>

namespace morvane {

namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// Copies one part out of the handle. libcurl allocates the text, so it is released with curl_free;
// a part the address lacks gives nothing.
std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
  std::string value(text);
  curl_free(text);
  return value;
}

std::optional<ServiceType> ServiceOf(const std::string& scheme) {
  if (scheme == "http") return ServiceType::Http;
  if (scheme == "https") return ServiceType::Https;
  return std::nullopt;
}

// The whole text must be a number that fits 16 bits: "8080" passes, "65536" and "80x" give
// nothing.
std::optional<std::uint16_t> PortOf(const std::string& text) {
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return port;
}

}  // namespace

std::optional<WebAddress> SplitWebAddress(const std::string& text) {
  const UrlHandle url(curl_url());
  // No flags are passed, so libcurl does not guess a scheme: "example.com/x" is refused.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  const auto scheme = Part(url.get(), CURLUPART_SCHEME);
  const auto service = scheme ? ServiceOf(*scheme) : std::nullopt;
  const auto server = Part(url.get(), CURLUPART_HOST);
  const auto portText = Part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  const auto port = portText ? PortOf(*portText) : std::nullopt;
  const auto path = Part(url.get(), CURLUPART_PATH);
  if (!service || !server || server->empty() || !port || !path) return std::nullopt;
  // The query is optional and comes without its question mark: "/x" and "b=1" are joined as
  // "/x?b=1".
  const auto query = Part(url.get(), CURLUPART_QUERY);
  return WebAddress{*service, *server, *port, query ? *path + "?" + *query : *path};
}

bool IsOpenableAddress(const std::string& text) {
  return SplitWebAddress(text).has_value();
}

}  // namespace morvane
