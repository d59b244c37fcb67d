#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/button_entry.h"
#include "base/ui.h"
#include "rcread/script_lexer.h"

namespace morvane {

inline constexpr char kParseWarning[] = "The resource file can't be correctly parsed.\nAborting.";

// A message a reader hands back for its caller to show.
struct ScriptMessage {
  MessageKind kind = MessageKind::Information;
  std::string text;
  bool operator==(const ScriptMessage&) const = default;
};

struct ButtonSize {
  int width = 0;
  int height = 0;
  bool operator==(const ButtonSize&) const = default;
};

// One TOOLBAR resource of a script; lines are indices into the script's lines.
struct ToolbarBlock {
  std::size_t header = 0;  // "ID TOOLBAR rx, ry"
  std::size_t open = 0;    // its BEGIN or "{"
  std::size_t close = 0;   // its END or "}"
  int section = 0;         // how many LANGUAGE statements stand above it
  // None unless the header gives exactly two numbers after the keyword (and memory options such
  // as DISCARDABLE), each an integer a 16-bit field holds.
  std::optional<ButtonSize> size;
  std::vector<ButtonEntry> entries;
  std::vector<std::size_t> entryLines;  // the line of each entry
  // The identifier's BITMAP line of the same language section, else its last one in the script:
  // its line, the symbol before the keyword and the path as written, without quotes.
  std::optional<std::size_t> bitmapLine;
  std::string bitmapId;
  std::string bitmapPath;
};

struct ToolbarBlocks {
  std::vector<ToolbarBlock> blocks;      // in file order
  std::optional<ScriptMessage> failure;  // then no blocks
  std::vector<std::size_t> unclosed;     // the headers of the blocks left open
};

// The file a BITMAP statement names in the text after its keyword: a quoted path whole, blanks
// included; otherwise the last word, without quotes.
std::string BitmapFileOf(std::string_view rest);

// The name under which a script line declares a TOOLBAR resource: its first word, blanks before it
// aside, when the keyword TOOLBAR, in any case, follows as the second word.
std::optional<std::string> ToolbarHeaderName(std::string_view line);

// Every TOOLBAR resource the identifier names in the code the resource compiler reads of the
// script (see LexedScript), each with its block. Between the header and BEGIN (or "{"), and
// inside the block up to END (or "}"), stand only blank lines, comments, directives and dead
// lines, and inside it BUTTON and SEPARATOR lines; keywords in any case. Any other line there, or
// the end of the file, leaves the block open: the parse warning, and no block. So does a comment
// that runs into BEGIN's line or out of END's, or a conditional group the lines from BEGIN to END
// do not hold whole, since a writer replaces those lines.
ToolbarBlocks FindToolbarBlocks(const LexedScript& script, const std::string& toolbarId);
// The same on the script's lines, lexed for the resource compiler.
ToolbarBlocks FindToolbarBlocks(const std::vector<std::string>& script,
                                const std::string& toolbarId);
// The same on lines that are views (ViewText), so that a large script needs no string per line.
ToolbarBlocks FindToolbarBlocks(const std::vector<std::string_view>& script,
                                const std::string& toolbarId);

}  // namespace morvane
