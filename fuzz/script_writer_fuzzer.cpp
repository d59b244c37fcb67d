// Rewrites the first toolbar the input declares (IDR_MAINFRAME when none) with an edited button
// list: what the parser reads back is that list, in every block written, and every byte outside
// the written blocks' BEGIN to END lines is the input's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/scripted_ui.h"
#include "base/text_lines.h"
#include "fuzz_check.h"
#include "rcread/toolbar_blocks.h"
#include "rcwrite/script_writer.h"

namespace {

using namespace morvane;

std::string FirstToolbarName(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (const std::optional<std::string> name = ToolbarHeaderName(line)) return *name;
  }
  return "IDR_MAINFRAME";
}

// The entries reversed, with a separator and a new button added: an edit of every kind of line.
std::vector<ButtonEntry> Edited(std::vector<ButtonEntry> entries) {
  std::reverse(entries.begin(), entries.end());
  entries.push_back(ButtonEntry::Separator());
  entries.push_back(ButtonEntry::Button("ID_FUZZ_NEW"));
  return entries;
}

// The bytes of a script that are not in the first count blocks' BEGIN to END lines.
std::vector<std::string> Outside(const std::string& bytes, const TextLines& text,
                                 const std::vector<ToolbarBlock>& blocks, std::size_t count) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t to = text.spans[blocks[i].open].begin;
    pieces.push_back(bytes.substr(from, to - from));
    from = text.spans[blocks[i].close].next;
  }
  pieces.push_back(bytes.substr(from));
  return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  const TextLines text = SplitText(script);
  const std::string id = FirstToolbarName(text.lines);
  const ToolbarBlocks found = FindToolbarBlocks(text.lines, id);
  const std::vector<ButtonEntry> buttons =
      Edited(found.blocks.empty() ? std::vector<ButtonEntry>{} : found.blocks.front().entries);
  ScriptedUi ui;
  ui.defaultAnswer = true;
  const std::optional<std::string> written = ReplaceToolbarText(script, id, buttons, ui);
  MORVANE_FUZZ_CHECK(written.has_value() == (!found.failure && !found.blocks.empty()));
  if (!written) return 0;

  const TextLines writtenText = SplitText(*written);
  const ToolbarBlocks reread = FindToolbarBlocks(writtenText.lines, id);
  MORVANE_FUZZ_CHECK(!reread.failure && reread.blocks.size() == found.blocks.size());
  const std::size_t count = ui.shown.empty() ? found.blocks.size() : 1;
  for (std::size_t i = 0; i < found.blocks.size(); ++i) {
    const std::vector<ButtonEntry>& expected = i < count ? buttons : found.blocks[i].entries;
    MORVANE_FUZZ_CHECK(reread.blocks[i].entries == expected);
  }
  MORVANE_FUZZ_CHECK(Outside(script, text, found.blocks, count) ==
                     Outside(*written, writtenText, reread.blocks, count));
  return 0;
}
