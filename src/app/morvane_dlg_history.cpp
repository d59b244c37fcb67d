// Undo and redo of the toolbar's edits, and the question before a modified toolbar is given up.
#include <QAction>

#include "app/buttons_list_view.h"
#include "app/command_ids.h"
#include "app/morvane_dlg.h"
#include "editing/undo_commands.h"
#include "editing/unsaved_changes.h"

namespace morvane {

void CMorvaneDlg::AddHistoryCommands(std::map<int, Handler>& table) {
  // An open cell edit is a step of its own, so Undo takes it back first.
  const auto step = [this](bool (*take)(Editor&)) -> Handler {
    return [this, take] {
      m_listButtons->CommitCellEdit();
      take(m_editor);
      DrawState();
    };
  };
  table.emplace(kCommandUndo, step(UndoEdit));
  table.emplace(kCommandRedo, step(RedoEdit));
}

void CMorvaneDlg::DrawHistoryCommands() {
  const EditHistory& history = m_editor.History();
  for (QAction* action : findChildren<QAction*>()) {
    const int command = action->data().toInt();
    if (command == kCommandUndo) action->setEnabled(history.CanUndo());
    if (command == kCommandRedo) action->setEnabled(history.CanRedo());
  }
}

bool CMorvaneDlg::MayLeaveToolbar() {
  m_listButtons->CommitCellEdit();
  const bool mayGoOn = ResolveUnsavedToolbar(m_editor);
  DrawState();
  return mayGoOn;
}

void CMorvaneDlg::OnExit() {
  if (MayLeaveToolbar()) accept();
}

void CMorvaneDlg::reject() {
  OnExit();
}

}  // namespace morvane
