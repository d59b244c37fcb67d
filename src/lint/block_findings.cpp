/*
 * Reports what is wrong with the TOOLBAR blocks of each toolbar in a project. The three checks do
 * not depend on each other and append to the same list, so their order only sets the order of the
 * findings.
 */
#include "lint/block_findings.h"

#include "lint/check_codes.h"
#include "lint/finding_places.h"

namespace morvane::lint {

namespace {

// The header is an index from 0, while the message counts lines from 1.
int HeaderLine(const BlockView& view) {
  return static_cast<int>(view.block.header + 1);
}

void AddUnclosed(const ProjectView& project, const ToolbarView& toolbar,
                 std::vector<Finding>& findings) {
  for (const int line : toolbar.unclosedHeaders) {
    findings.push_back(FindingOf(
        ScriptPlace(project, line, toolbar.id), "block-unclosed", toolbar.id,
        "the TOOLBAR block of " + toolbar.id +
            " has no END: a line that is no BUTTON or SEPARATOR, or the end of the file, comes "
            "first",
        "close the block with END, or remove the stray line"));
  }
}

void AddSize(const ProjectView& project, const ToolbarView& toolbar,
             std::vector<Finding>& findings) {
  for (const BlockView& view : toolbar.blocks) {
    const std::optional<ButtonSize>& size = view.block.size;
    // A missing size is reported like one with a side of 0 or less; 16, 15 passes.
    if (size && size->width > 0 && size->height > 0) continue;
    findings.push_back(
        FindingOf(HeaderPlace(project, view, toolbar.id), "toolbar-size", toolbar.id,
                  "the TOOLBAR line of " + toolbar.id + " gives no usable button size",
                  "write the button width and height after TOOLBAR, as in 16, 15"));
  }
}

void AddDiffering(const ProjectView& project, const ToolbarView& toolbar,
                  std::vector<Finding>& findings) {
  // Without a block there is nothing to compare with, and front() needs at least one.
  if (toolbar.blocks.empty()) return;
  const BlockView& first = toolbar.blocks.front();
  for (const BlockView& view : toolbar.blocks) {
    // Two blocks that both lack a size count as the same here; AddSize reports each of them.
    const bool sameSize = view.block.size == first.block.size;
    if (sameSize && view.block.entries == first.block.entries) continue;
    findings.push_back(FindingOf(
        HeaderPlace(project, view, toolbar.id), "blocks-differ", toolbar.id,
        "this TOOLBAR block of " + toolbar.id + " has other " +
            (sameSize ? "buttons" : "button size") + " than the one at line " +
            std::to_string(HeaderLine(first)) + "; Morvane reads and rewrites only the first",
        "make every block of " + toolbar.id + " the same"));
  }
}

}  // namespace

void AddBlockFindings(const ProjectView& project, std::vector<Finding>& findings) {
  for (const ToolbarView& toolbar : project.toolbars) {
    AddUnclosed(project, toolbar, findings);
    AddSize(project, toolbar, findings);
    AddDiffering(project, toolbar, findings);
  }
}

}  // namespace morvane::lint
