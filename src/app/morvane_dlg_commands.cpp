// The dispatch table of the main window: every command, menu item, key, toolbar button and
// button click arrives here by its number. A number without a handler does nothing.
#include <QCheckBox>
#include <QLayout>

#include "app/about_dlg.h"
#include "app/buttons_list_view.h"
#include "app/command_ids.h"
#include "app/dlg_chk_updates.h"
#include "app/dlg_help.h"
#include "app/dlg_new_toolbar.h"
#include "app/dlg_options.h"
#include "app/library_list_view.h"
#include "app/library_window.h"
#include "app/morvane_dlg.h"
#include "editing/new_toolbar.h"
#include "editing/script_opening.h"

namespace morvane {

// Builds the map that turns a command number into the handler to run. Every handler captures this
// window, so the map must not outlive it. Toolbar and menu commands that edit the toolbar are
// added by AddToolbarCommands, undo and redo by AddHistoryCommands.
std::map<int, CMorvaneDlg::Handler> CMorvaneDlg::CommandTable() {
  std::map<int, Handler> table{
      {kCommandNew, [this] { OnNew(); }},
      {kCommandOpen, [this] { OnOpen(); }},
      {kCommandExit, [this] { OnExit(); }},
      {kCommandOptions, [this] { OnOptions(); }},
      {kCommandHelp, [this] { OnHelp(); }},
      {kCommandAbout, [this] { OnAbout(); }},
      {kCommandCheckForUpdates, [this] { OnCheckForUpdates(); }},
      {kControlLibraryWindow, [this] { OnShowLibraryWindow(); }},
      {kCommandDeleteKey, [this] { OnDeleteKey(); }},
      {kControlUseCorner, [this] { OnUseCorner(); }},
      {kControlUseColor, [this] { OnUseColor(); }},
  };
  // Each slot gets its own number, and the lambda copies it: kCommandRecentFirst + 2 ends up as
  // OnRecentFile(2).
  for (int command = kCommandRecentFirst; command <= kCommandRecentLast; ++command) {
    table.emplace(command, [this, command] { OnRecentFile(command - kCommandRecentFirst); });
  }
  // Both helpers add with insert or emplace, which leave an existing key alone. A number already
  // in the table keeps its first handler.
  AddToolbarCommands(table);
  AddHistoryCommands(table);
  return table;
}

void CMorvaneDlg::OnOpen() {
  if (!MayLeaveToolbar()) return;
  OpenFile({});
}

// Returns true only when a script was opened. A cancelled open changes neither the menu nor the
// window, and an opened bitmap goes on to the new toolbar dialog but still gives false.
bool CMorvaneDlg::OpenFile(const std::string& path) {
  const OpenOutcome outcome = OpenCommand(m_editor, path);
  if (outcome == OpenOutcome::Cancelled) return false;
  RebuildRecentFileMenu();
  DrawState();
  if (outcome == OpenOutcome::BitmapOpened) OnBitmapOpened();
  return outcome == OpenOutcome::ScriptOpened;
}

void CMorvaneDlg::OpenStartFile(const std::string& path, const std::string& toolbarId) {
  // A toolbar ID has meaning only inside a script, so a bitmap or a cancelled open stops here.
  if (!OpenFile(path) || toolbarId.empty()) return;
  m_editor.m_window.toolbarIdText = toolbarId;
  DrawState();
  // Going through the table makes this scan the same history step as a press of the Scan button.
  Dispatch(kControlScan);
}

// The opened bitmap becomes a new toolbar cut into cells of the size the dialog gives.
void CMorvaneDlg::OnBitmapOpened() {
  CDlgNewToolbar dialog(this);
  if (RunModal(dialog) == QDialog::Accepted) {
    StartImageListToolbar(m_editor, m_editor.m_imageListPath, dialog.Values());
    RebuildRecentFileMenu();
  }
  DrawState();
}

void CMorvaneDlg::OnNew() {
  if (!MayLeaveToolbar()) return;
  // When this gives false the dialog is skipped, but the menu and the window are still brought up
  // to date below.
  if (BeginNewToolbar(m_editor)) {
    CDlgNewToolbar dialog(this);
    if (RunModal(dialog) == QDialog::Accepted) StartNewToolbar(m_editor, dialog.Values());
  }
  RebuildRecentFileMenu();
  DrawState();
}

void CMorvaneDlg::OnRecentFile(int slot) {
  if (!MayLeaveToolbar()) return;
  OpenRecentFile(m_editor, slot);
  RebuildRecentFileMenu();
  DrawState();
}

void CMorvaneDlg::OnOptions() {
  CDlgOptions options(m_editor, this);
  RunModal(options);
  DrawState();
}

void CMorvaneDlg::OnHelp() {
  CDlgHelp help(this);
  RunModal(help);
}

void CMorvaneDlg::OnAbout() {
  CAboutDlg about(this);
  RunModal(about);
}

void CMorvaneDlg::OnCheckForUpdates() {
  if (m_updateUrl.empty()) {
    m_editor.m_ui.Message(MessageKind::Information, kNoUpdateAddressMessage);
    return;
  }
  RunUpdateCheck();
}

void CMorvaneDlg::RunUpdateCheck() {
  CDlgChkUpdates check(m_updateUrl, this);
  RunModal(check);
}

void CMorvaneDlg::OnShowLibraryWindow() {
  m_libraryDialog->ShowBeside(*this);
}

void CMorvaneDlg::OnDeleteKey() {
  // Only focus on the list itself counts. With the focus in any other widget, the key deletes no
  // entry.
  if (focusWidget() == static_cast<QWidget*>(m_listButtons)) Dispatch(kCommandDeleteEntry);
}

void CMorvaneDlg::OnUseCorner() {
  m_editor.m_window.useCorner = m_checkUseCorner->isChecked();
  DrawState();
}

void CMorvaneDlg::OnUseColor() {
  // Both check boxes share the one useCorner flag. Unchecking this box therefore sets useCorner to
  // true, just as checking the other one does.
  m_editor.m_window.useCorner = !m_checkUseColor->isChecked();
  DrawState();
}

}  // namespace morvane
