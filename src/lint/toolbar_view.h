#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lint/compilable_bmp.h"
#include "rcread/script_lexer.h"
#include "rcread/toolbar_blocks.h"

namespace morvane::lint {

// What reading a block's strip gave.
enum class StripState { Missing, Unreadable, Refused, Damaged, Read };

struct StripRead {
  StripState state = StripState::Missing;
  std::string problem;  // why the compiler refuses it (Refused)
  BmpLayout layout;     // Read
};

// One TOOLBAR block with the script lines (from 1) of its entries and of the BITMAP line it
// draws from (0 when there is none).
struct BlockView {
  ToolbarBlock block;
  std::vector<int> entryLines;
  int bitmapLine = 0;
  std::string stripPath;  // native; empty when there is no BITMAP line
  std::optional<StripRead> strip;
};

struct ToolbarView {
  std::string id;
  std::vector<BlockView> blocks;     // none when a block is left open
  std::vector<int> unclosedHeaders;  // TOOLBAR lines (from 1) of the blocks left open
};

// The identifiers the script declares TOOLBAR resources under, in file order, each once.
std::vector<std::string> DeclaredToolbarIds(const LexedScript& script);

// The blocks of one toolbar; strip paths are made native from the script's folder, strips are
// not read.
ToolbarView ReadToolbarView(const LexedScript& script, const std::string& toolbarId,
                            const std::string& scriptFolder);

// Reads a strip file's headers (and decodes it, to tell damaged pixel data).
StripRead ReadStrip(const std::string& path);

}  // namespace morvane::lint
