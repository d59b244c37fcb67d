#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/button_entry.h"
#include "rcread/script_lexer.h"
#include "rcread/toolbar_blocks.h"

namespace morvane {

// The lines that replace a block's BEGIN to END lines (the script's lines, lexed as script):
// those of ToolbarBlockLines, with the old block's comments where they were relative to its
// entries. A comment on the line of BEGIN, END or an entry stays on it, with the lines it runs on
// into; comment and blank lines go with the entry below them or, when that one is gone, with the
// next one left (END at the last). An entry of the buttons is one of the old block when it is the
// same button (the same command, its occurrences counted in order), the separator the same number
// of places after the same button, or, failing that, an entry of the same kind put in the place of
// one that is gone (a renamed button). Directives and dead lines are not kept, nor the comments of
// a run of lines that holds two entries or a line the compiler does not read.
std::vector<std::string> RewrittenBlockLines(const LexedScript& script,
                                             const std::vector<std::string_view>& lines,
                                             const ToolbarBlock& block,
                                             const std::vector<ButtonEntry>& buttons);

}  // namespace morvane
