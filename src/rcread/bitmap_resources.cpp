/*
 * Lists the BITMAP resources of a script by lexing its lines as the resource compiler reads them
 * and testing each code line by itself.
 */
#include "rcread/bitmap_resources.h"

#include <optional>
#include <string_view>

#include "base/paths.h"
#include "base/strings.h"
#include "base/text_lines.h"
#include "rcread/script_lexer.h"
#include "rcread/toolbar_blocks.h"

namespace morvane {

namespace {

// The word that starts at at, and where the blanks after it end.
std::string_view WordAt(std::string_view code, std::size_t& at) {
  // at must stand on the first letter of a word: on a blank the word comes back empty. The
  // trimming in BitmapOf ensures this for the first call, the skipped blanks for the second.
  const std::size_t start = at;
  while (at < code.size() && !IsBlank(code[at])) ++at;
  const std::string_view word = code.substr(start, at - start);
  while (at < code.size() && IsBlank(code[at])) ++at;
  return word;
}

std::optional<BitmapResource> BitmapOf(std::string_view code) {
  code = TrimBlanks(code);
  std::size_t at = 0;
  const std::string_view id = WordAt(code, at);
  const std::string_view keyword = WordAt(code, at);
  // A line such as "#define BITMAP 5" also has the keyword second, so a leading # rules it out.
  // With at at the end, no file follows the keyword.
  if (id.empty() || id.front() == '#' || at >= code.size() ||
      !EqualsIgnoringCase(std::string(keyword), "BITMAP")) {
    return std::nullopt;
  }
  return BitmapResource{std::string(id), BitmapFileOf(code.substr(at))};
}

}  // namespace

std::vector<BitmapResource> ListBitmapResources(const std::string& script) {
  const ViewedText text = ViewLines(script);
  const LexedScript lexed(text.lines, Reader::ResourceCompiler);
  std::vector<BitmapResource> resources;
  for (std::size_t i = 0; i < lexed.size(); ++i) {
    if (!lexed.IsCode(i)) continue;
    if (std::optional<BitmapResource> resource = BitmapOf(lexed.Code(i))) {
      resources.push_back(std::move(*resource));
    }
  }
  return resources;
}

}  // namespace morvane
