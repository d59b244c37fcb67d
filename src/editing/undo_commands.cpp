/*
 * Keeps undo and redo as whole snapshots of buttons, rows and strings. RecordEdit copies the state
 * before an edit and hands it to the history only if the history's generation is unchanged and the
 * toolbar differs. UndoEdit and RedoEdit trade the present state for a stored one, which Restore
 * puts into the editor. The recording flag, raised for the length of the outer edit, folds nested
 * edits into its step.
 */
#include "editing/undo_commands.h"

#include <utility>

#include "editing/view_refresh.h"

namespace morvane {

namespace {

ToolbarSnapshot Snapshot(const Editor& editor) {
  return {editor.m_buttons, editor.m_rows, editor.m_strings};
}

// The pictures come back from the files the entries name; without a toolbar there are none.
void Restore(Editor& editor, ToolbarSnapshot snapshot) {
  editor.m_buttons = std::move(snapshot.buttons);
  editor.m_rows = std::move(snapshot.rows);
  editor.m_strings = std::move(snapshot.strings);
  if (!editor.m_images) return;
  // Read before RefreshViews, which clears the rows and would lose the selection.
  const int selected = editor.m_rows.Selected();
  RefreshViews(editor);
  editor.m_rows.Select(selected);
}

class RecordingScope {
 public:
  explicit RecordingScope(EditHistory& history) : m_history(history) {
    m_history.SetRecording(true);
  }
  // Lowers the flag even when the edit throws.
  ~RecordingScope() { m_history.SetRecording(false); }
  RecordingScope(const RecordingScope&) = delete;
  RecordingScope& operator=(const RecordingScope&) = delete;

 private:
  EditHistory& m_history;
};

}  // namespace

void RecordEdit(Editor& editor, const std::function<void(Editor&)>& edit) {
  EditHistory& history = editor.m_history;
  if (history.IsRecording()) {
    edit(editor);
    return;
  }
  const std::uint64_t generation = history.Generation();
  ToolbarSnapshot before = Snapshot(editor);
  {
    const RecordingScope scope(history);
    edit(editor);
  }
  if (history.Generation() == generation && !SameToolbar(before, Snapshot(editor))) {
    history.Record(std::move(before));
  }
}

bool UndoEdit(Editor& editor) {
  if (!editor.m_history.CanUndo()) return false;
  Restore(editor, editor.m_history.Undo(Snapshot(editor)));
  return true;
}

bool RedoEdit(Editor& editor) {
  if (!editor.m_history.CanRedo()) return false;
  Restore(editor, editor.m_history.Redo(Snapshot(editor)));
  return true;
}

}  // namespace morvane
