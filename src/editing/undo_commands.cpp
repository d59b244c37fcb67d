/*
 * Turns an edit into at most one history step by comparing snapshots of the buttons and rows from
 * before and after it. Undo and redo give the present snapshot to the history and put the one it
 * returns back into the editor, so the step can be taken the other way again.
 */
#include "editing/undo_commands.h"

#include <utility>

#include "editing/view_refresh.h"

namespace morvane {

namespace {

ToolbarSnapshot Snapshot(const Editor& editor) {
  return {editor.Document().Buttons(), editor.Rows()};
}

// The pictures come back from the files the entries name; without a toolbar there are none.
void Restore(Editor& editor, ToolbarSnapshot snapshot) {
  editor.Document().RestoreButtons(std::move(snapshot.buttons));
  editor.Rows() = std::move(snapshot.rows);
  if (!editor.Images()) return;
  // RefreshViews clears the rows and appends them anew, so the selection is read before it and set
  // again after it.
  const int selected = editor.Rows().Selected();
  RefreshViews(editor);
  editor.Rows().Select(selected);
}

// Ends the recording even when the edit throws; otherwise later edits would pass for nested ones
// and leave no step.
class RecordingScope {
 public:
  explicit RecordingScope(EditHistory& history) : m_history(history) {
    m_history.SetRecording(true);
  }
  ~RecordingScope() { m_history.SetRecording(false); }
  RecordingScope(const RecordingScope&) = delete;
  RecordingScope& operator=(const RecordingScope&) = delete;

 private:
  EditHistory& m_history;
};

}  // namespace

void RecordEdit(Editor& editor, const std::function<void(Editor&)>& edit) {
  EditHistory& history = editor.History();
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
  if (!editor.History().CanUndo()) return false;
  Restore(editor, editor.History().Undo(Snapshot(editor)));
  return true;
}

bool RedoEdit(Editor& editor) {
  if (!editor.History().CanRedo()) return false;
  Restore(editor, editor.History().Redo(Snapshot(editor)));
  return true;
}

}  // namespace morvane
