/*
 * Tells SVG text by a plain byte search, parsing nothing, so a match does not prove the document
 * well formed.
 */
#include "imagekit/svg_sniffing.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace morvane::imagekit {

bool LooksLikeSvg(ByteSpan data) {
  constexpr std::array<std::uint8_t, 3> kByteOrderMark{0xEF, 0xBB, 0xBF};
  if (data.size() >= kByteOrderMark.size() &&
      std::equal(kByteOrderMark.begin(), kByteOrderMark.end(), data.begin())) {
    data = data.subspan(kByteOrderMark.size());
  }
  const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  // Blank or empty input gives npos, tested before text[start] is read; "<?xml?><svg>" passes,
  // "<SVG>" does not.
  return start != std::string_view::npos && text[start] == '<' &&
         text.find("<svg", start) != std::string_view::npos;
}

}  // namespace morvane::imagekit
