// A reply the parser accepts holds its three fields without bars, and reading its version never
// fails.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "update/update_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  VersionNumber(body);
  if (const auto reply = ParseUpdateReply(body)) {
    for (const std::string& field : {reply->version, reply->linkText, reply->downloadAddress}) {
      MORVANE_FUZZ_CHECK(field.find('|') == std::string::npos);
    }
    VersionNumber(reply->version);
  }
  return 0;
}
