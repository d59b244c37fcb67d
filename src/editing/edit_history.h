#pragma once

#include <cstdint>
#include <vector>

#include "editing/button_rows.h"
#include "model/button_list.h"

namespace morvane {

// The toolbar as an edit found or left it: its buttons with their strings, and the rows with their
// selection.
struct ToolbarSnapshot {
  ButtonList buttons;
  ButtonRows rows;
};

// Whether the two make the same toolbar (SameButtons); the rows are only how the list shows it.
bool SameToolbar(const ToolbarSnapshot& left, const ToolbarSnapshot& right);

// The undo and redo steps of the loaded toolbar, and the entries last put into the project. A
// step holds the snapshot to go back to; it names pictures by their files and owns none of them.
class EditHistory {
 public:
  // Another toolbar was loaded or started: every step is forgotten and its entries are saved.
  void Restart(ToolbarSnapshot saved);
  // Counts the restarts, so that an edit can tell that it loaded another toolbar.
  std::uint64_t Generation() const { return m_generation; }

  // A new step back to before; the steps that were undone are gone.
  void Record(ToolbarSnapshot before);
  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  // Trade the present snapshot for the one to restore; only when CanUndo or CanRedo.
  ToolbarSnapshot Undo(ToolbarSnapshot present);
  ToolbarSnapshot Redo(ToolbarSnapshot present);

  void MarkSaved(ToolbarSnapshot saved) { m_saved = std::move(saved); }
  const ToolbarSnapshot& Saved() const { return m_saved; }

  // Whether an edit being recorded is under way; an edit inside it is part of its step.
  bool IsRecording() const { return m_recording; }
  void SetRecording(bool recording) { m_recording = recording; }

 private:
  std::vector<ToolbarSnapshot> m_undo;
  std::vector<ToolbarSnapshot> m_redo;
  ToolbarSnapshot m_saved;
  std::uint64_t m_generation = 0;
  bool m_recording = false;
};

}  // namespace morvane
