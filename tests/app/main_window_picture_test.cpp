/*
 * Opens the picture editor from the main window over an already scanned toolbar and checks what
 * comes back to the document. A hook on the window plays the user: it receives the running dialog,
 * presses a button or sends keys, and ends it. The tests therefore set the hook first, then open
 * the editor, and afterwards compare the entries, the undo history and the list of dialogs that
 * ran.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <optional>

#include "app/dlg_picture_editor.h"
#include "editing/picture_edit_apply.h"
#include "scanned_window.h"

namespace morvane::test {
namespace {

QAction* CommandAction(QWidget& owner, int command) {
  // The owner decides which copy is found, since the menu bar and the context menu each have an
  // action for the same command. The result is nullptr if none matches, and callers use it
  // unchecked.
  for (QAction* action : owner.findChildren<QAction*>()) {
    if (action->data().toInt() == command) return action;
  }
  return nullptr;
}

struct PictureWindow : ScannedWindow {
  PictureWindow() { active = Activate(); }

  // The picture editor, when it runs, ends with the given button; the picture it was opened on
  // is what OK hands back unchanged.
  void EndEditorWith(QDialogButtonBox::StandardButton button) {
    // The hook holds a pointer to this fixture, whose opened member it fills. The cast is to a
    // reference, so a dialog of another class throws instead of being passed over.
    Window().onDialog = [this, button](QDialog& dialog) {
      auto& editor = dynamic_cast<CDlgPictureEditor&>(dialog);
      editor.findChild<QDialogButtonBox*>()->button(button)->click();
      // Without a result, as after Cancel, opened keeps its former value.
      if (editor.Result()) opened = *editor.Result();
    };
  }
  void DoubleClickPreview(int index) {
    QTest::mouseDClick(&Preview(), Qt::LeftButton, {}, Preview().ButtonRect(index).center());
  }
  Editor& State() { return Window().GetEditor(); }

  std::optional<imagekit::Picture> opened;
  bool active = false;
};

struct OpenWay {
  const char* name;
  std::function<void(PictureWindow&)> open;
};

// Each way works on button 1. The two menus act on the selected row, so it is selected first; the
// double-click has to select the button by itself, which the test's check on Selected() covers.
const OpenWay kOpenWays[] = {
    {"Image menu",
     [](PictureWindow& f) {
       f.State().Rows().Select(1);
       CommandAction(*f.Window().findChild<QMenuBar*>(), kCommandEditPicture)->trigger();
     }},
    {"context menu",
     [](PictureWindow& f) {
       f.State().Rows().Select(1);
       CommandAction(*f.Window().findChild<QMenu*>("menuContext"), kCommandEditPicture)->trigger();
     }},
    {"double-click on the preview", [](PictureWindow& f) { f.DoubleClickPreview(1); }},
};

TEST(MainWindowPicture, EachWayOpensTheButtonsPictureAndOKIsOneStep) {
  for (const OpenWay& way : kOpenWays) {
    // A new window for each way starts with an empty history, which the check for a single undo
    // step relies on.
    PictureWindow f;
    ASSERT_TRUE(f.active) << way.name;
    // Taken before the editor opens, because OK gives the entry another image file.
    const std::optional<imagekit::Picture> expected = PictureToEdit(f.State(), 1);
    ASSERT_TRUE(expected);
    const std::string former = f.State().Document().Entries()[1].ImageFile;
    f.EndEditorWith(QDialogButtonBox::Ok);
    way.open(f);
    ASSERT_EQ(f.Window().dialogsRun, std::vector<QString>{"morvane::CDlgPictureEditor"})
        << way.name;
    EXPECT_EQ(f.opened, expected) << way.name;
    EXPECT_NE(f.State().Document().Entries()[1].ImageFile, former)
        << way.name << ": a file of its own";
    EXPECT_EQ(f.State().Rows().Selected(), 1) << way.name;
    EXPECT_TRUE(f.Window().windowTitle().endsWith(" *")) << way.name;
    f.Window().Dispatch(kCommandUndo);
    EXPECT_EQ(f.State().Document().Entries()[1].ImageFile, former) << way.name;
    // One undo has brought the former file back; if the edit had been recorded as two steps, there
    // would still be something to undo here.
    EXPECT_FALSE(f.State().History().CanUndo()) << way.name << ": one step";
  }
}

TEST(MainWindowPicture, CancelChangesNothingAndSeparatorsOpenNoEditor) {
  PictureWindow f;
  ASSERT_TRUE(f.active);
  const std::vector<ButtonEntry> before = f.State().Document().Entries();
  f.EndEditorWith(QDialogButtonBox::Cancel);
  f.DoubleClickPreview(0);
  // The editor did open once, so the unchanged entries come from Cancel and not from a
  // double-click that missed.
  EXPECT_EQ(f.Window().dialogsRun.size(), 1u);
  EXPECT_EQ(f.State().Document().Entries(), before);
  EXPECT_FALSE(f.State().History().CanUndo());

  f.State().Rows().Select(2);  // the separator
  f.Window().Dispatch(kCommandEditPicture);
  // With no row selected the command must do nothing either, so the count of dialogs stays at one.
  f.State().Rows().Select(-1);
  f.Window().Dispatch(kCommandEditPicture);
  EXPECT_EQ(f.Window().dialogsRun.size(), 1u);
}

// The editor has keys of its own; the main window's do not reach through it.
TEST(MainWindowPicture, TheMainWindowsKeysDoNotApplyInsideTheEditor) {
  PictureWindow f;
  ASSERT_TRUE(f.active);
  f.Window().Dispatch(kCommandAddNew);  // so that Exit would ask and Undo would act
  // Drops what the setup may have shown, so that anything recorded later comes from the keys sent
  // to the editor.
  f.ui.shown.clear();
  const std::string before = f.Commands();
  f.Window().onDialog = [](QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    // A failed ASSERT leaves only this lambda, not the test around it. The wait matters because
    // the keys are meant to arrive while the editor is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (const QKeyCombination key :
         {Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_Z,
          Qt::CTRL | Qt::Key_Minus, Qt::CTRL | Qt::Key_N, QKeyCombination(Qt::Key_F5)}) {
      QTest::keyClick(&dialog, key.key(), key.keyboardModifiers());
    }
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
  };
  f.DoubleClickPreview(0);
  EXPECT_EQ(f.Window().dialogsRun, std::vector<QString>{"morvane::CDlgPictureEditor"});
  EXPECT_TRUE(f.ui.shown.empty());
  // Undo or delete would have changed the commands, and Exit would have asked first; the unchanged
  // text and the empty message list rule out both.
  EXPECT_EQ(f.Commands(), before);
  EXPECT_TRUE(f.Window().isVisible());
}

}  // namespace
}  // namespace morvane::test
