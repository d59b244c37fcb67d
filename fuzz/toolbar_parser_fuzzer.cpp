// Parses the first toolbar the input declares (IDR_MAINFRAME when none): the blocks found lie in
// the script in order, and a parsed toolbar is the first block's entries, each a BUTTON with one
// command word or a SEPARATOR. Lines read as views find the same blocks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text_file.h"
#include "base/text_lines.h"
#include "fuzz_check.h"
#include "rcread/toolbar_blocks.h"
#include "rcread/toolbar_parser.h"

namespace {

std::string FirstToolbarName(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (const std::optional<std::string> name = morvane::ToolbarHeaderName(line)) return *name;
  }
  return "IDR_MAINFRAME";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  TextFormat format;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = DecodeText(bytes, format);
  const std::string id = FirstToolbarName(lines);
  const ToolbarBlocks found = FindToolbarBlocks(lines, id);
  const ToolbarBlocks viewed = FindToolbarBlocks(ViewLines(bytes).lines, id);
  MORVANE_FUZZ_CHECK(viewed.failure == found.failure &&
                     viewed.blocks.size() == found.blocks.size());
  std::size_t after = 0;
  for (std::size_t i = 0; i < found.blocks.size(); ++i) {
    const ToolbarBlock& block = found.blocks[i];
    MORVANE_FUZZ_CHECK(after <= block.header && block.header < block.open &&
                       block.open < block.close && block.close < lines.size());
    after = block.close + 1;
    const ToolbarBlock& view = viewed.blocks[i];
    MORVANE_FUZZ_CHECK(view.header == block.header && view.close == block.close &&
                       view.entries == block.entries && view.bitmapPath == block.bitmapPath &&
                       view.size == block.size);
  }
  const ToolbarParse parse = ParseToolbarText(lines, id);
  MORVANE_FUZZ_CHECK(parse.parsed == !parse.resource.entries.empty());
  MORVANE_FUZZ_CHECK(!parse.messages.empty() || parse.parsed);
  if (!parse.parsed) return 0;
  MORVANE_FUZZ_CHECK(parse.resource.toolbarId == id);
  MORVANE_FUZZ_CHECK(parse.resource.entries == found.blocks.front().entries);
  for (const ButtonEntry& entry : parse.resource.entries) {
    if (entry.IsSeparator()) continue;
    MORVANE_FUZZ_CHECK(entry.IsButton() && !entry.Command.empty());
    MORVANE_FUZZ_CHECK(entry.Command.find_first_of(" \t\r\n\v\f") == std::string::npos);
  }
  return 0;
}
