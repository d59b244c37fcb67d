/*
 * Keeps undo and redo as two stacks of whole snapshots; a step either way moves the present one
 * onto the opposite stack.
 */
#include "editing/edit_history.h"

#include <utility>

namespace morvane {

namespace {

// from must not be empty. With undo steps A, B and C present, an undo returns B and leaves A to
// undo and C to redo.
ToolbarSnapshot Trade(std::vector<ToolbarSnapshot>& from, std::vector<ToolbarSnapshot>& to,
                      ToolbarSnapshot present) {
  ToolbarSnapshot restored = std::move(from.back());
  from.pop_back();
  to.push_back(std::move(present));
  return restored;
}

}  // namespace

bool SameToolbar(const ToolbarSnapshot& left, const ToolbarSnapshot& right) {
  return SameButtons(left.buttons, right.buttons);
}

void EditHistory::Restart(ToolbarSnapshot saved) {
  m_undo.clear();
  m_redo.clear();
  m_saved = std::move(saved);
  ++m_generation;
}

void EditHistory::Record(ToolbarSnapshot before) {
  m_undo.push_back(std::move(before));
  m_redo.clear();
}

ToolbarSnapshot EditHistory::Undo(ToolbarSnapshot present) {
  return Trade(m_undo, m_redo, std::move(present));
}

ToolbarSnapshot EditHistory::Redo(ToolbarSnapshot present) {
  return Trade(m_redo, m_undo, std::move(present));
}

}  // namespace morvane
