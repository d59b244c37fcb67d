/*
 * Compares pairs of toolbars whose IDs differ only by the suffix, using the view's blocks and the
 * strips already read into it. For each toolbar the sibling is looked up by ID, and the first
 * block of each stands for the whole toolbar. Buttons are compared before strips, so a pair yields
 * at most one finding.
 */
#include "lint/sibling_findings.h"

#include <optional>

#include "lint/check_codes.h"
#include "lint/finding_places.h"

namespace morvane::lint {

namespace {

constexpr char kSiblingSuffix[] = "_256";

// Returns a pointer into the project's list, or null when that ID is not among the toolbars being
// checked.
const ToolbarView* FindToolbar(const ProjectView& project, const std::string& id) {
  for (const ToolbarView& toolbar : project.toolbars) {
    if (toolbar.id == id) return &toolbar;
  }
  return nullptr;
}

std::optional<int> CellCount(const BlockView& view) {
  const std::optional<ButtonSize>& size = view.block.size;
  // No count without a strip that was read and a positive width, which also keeps the division
  // valid. A strip 80 pixels wide with buttons of 16 gives 5; a partial cell at the end is not
  // counted.
  if (!view.strip || view.strip->state != StripState::Read || !size || size->width <= 0) {
    return std::nullopt;
  }
  return view.strip->layout.width / size->width;
}

void Compare(const ProjectView& project, const ToolbarView& base, const ToolbarView& sibling,
             std::vector<Finding>& findings) {
  const BlockView& a = base.blocks.front();
  const BlockView& b = sibling.blocks.front();
  const Place place = HeaderPlace(project, b, sibling.id);
  if (a.block.entries != b.block.entries) {
    // Other buttons need other cells: the strips are not told of as well.
    findings.push_back(FindingOf(place, "sibling-differs", sibling.id,
                                 "the toolbar " + sibling.id + " has other buttons than " + base.id,
                                 "give " + base.id + " and " + sibling.id + " the same buttons"));
    return;
  }
  const std::optional<int> cellsA = CellCount(a);
  const std::optional<int> cellsB = CellCount(b);
  // An unknown count on either side is no difference; the strip findings report a strip that
  // cannot be read.
  if (cellsA && cellsB && *cellsA != *cellsB) {
    findings.push_back(FindingOf(place, "sibling-differs", sibling.id,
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
    // Compare takes the first block of both toolbars, so neither list may be empty.
    if (sibling && !base.blocks.empty() && !sibling->blocks.empty()) {
      Compare(project, base, *sibling, findings);
    }
  }
}

}  // namespace morvane::lint
