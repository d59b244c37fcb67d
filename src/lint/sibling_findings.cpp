/*
 * Compares each checked toolbar with the one whose ID is the same plus "_256" and warns when their
 * entries or their strips' cell counts differ. Both must be among the project's toolbars, so a
 * sibling that was not chosen for the check goes without comparison. The strips must have been
 * read before, as the cell counts come from their layouts.
 */
#include "lint/sibling_findings.h"

#include <optional>

namespace morvane::lint {

namespace {

constexpr char kSiblingSuffix[] = "_256";

const ToolbarView* FindToolbar(const ProjectView& project, const std::string& id) {
  for (const ToolbarView& toolbar : project.toolbars) {
    if (toolbar.id == id) return &toolbar;
  }
  return nullptr;
}

// Gives no count unless the strip was read and the button width is positive, which also keeps the
// division from a zero. A partial cell is dropped: 100 pixels at a width of 16 make 6 cells.
std::optional<int> CellCount(const BlockView& view) {
  const std::optional<ButtonSize>& size = view.block.size;
  if (!view.strip || view.strip->state != StripState::Read || !size || size->width <= 0) {
    return std::nullopt;
  }
  return view.strip->layout.width / size->width;
}

void Compare(const ProjectView& project, const ToolbarView& base, const ToolbarView& sibling,
             std::vector<Finding>& findings) {
  // Only the first block of each toolbar is compared; the caller makes sure that both have one.
  const BlockView& a = base.blocks.front();
  const BlockView& b = sibling.blocks.front();
  // The block's header is a line index from 0, while findings count from 1.
  const int line = static_cast<int>(b.block.header + 1);
  if (a.block.entries != b.block.entries) {
    findings.push_back(WarningAt(project.scriptPath, line, "sibling-differs",
                                 "the toolbar " + sibling.id + " has other buttons than " + base.id,
                                 "give " + base.id + " and " + sibling.id + " the same buttons"));
  }
  const std::optional<int> cellsA = CellCount(a);
  const std::optional<int> cellsB = CellCount(b);
  // An unknown count on either side says nothing about a difference, so it gives no warning.
  if (cellsA && cellsB && *cellsA != *cellsB) {
    findings.push_back(WarningAt(project.scriptPath, line, "sibling-differs",
                                 "the strip of " + sibling.id + " holds " +
                                     CountOf(*cellsB, "cell") + ", the one of " + base.id + " " +
                                     CountOf(*cellsA, "cell"),
                                 "make both strips hold the same pictures"));
  }
}

}  // namespace

void AddSiblingFindings(const ProjectView& project, std::vector<Finding>& findings) {
  for (const ToolbarView& base : project.toolbars) {
    const ToolbarView* sibling = FindToolbar(project, base.id + kSiblingSuffix);
    if (sibling && !base.blocks.empty() && !sibling->blocks.empty()) {
      Compare(project, base, *sibling, findings);
    }
  }
}

}  // namespace morvane::lint
