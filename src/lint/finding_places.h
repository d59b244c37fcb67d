#pragma once

#include <string>
#include <string_view>

#include "lint/finding.h"
#include "lint/project_view.h"

namespace morvane::lint {

// The column (from 1, in characters of the line) where the line's code (the line with its
// comments blanked, character for character) names the word; 1 when it does not.
int WordColumn(std::string_view line, std::string_view code, std::string_view word);

// Where a script line (from 1) names the word.
Place ScriptPlace(const ProjectView& project, int line, std::string_view word);

// A block's TOOLBAR line, at the toolbar's ID.
Place HeaderPlace(const ProjectView& project, const BlockView& view, std::string_view id);

}  // namespace morvane::lint
