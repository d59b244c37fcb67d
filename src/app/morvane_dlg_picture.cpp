// The pixel editor opened on a button's picture from the main window.
#include "app/buttons_list_view.h"
#include "app/dlg_picture_editor.h"
#include "app/morvane_dlg.h"
#include "editing/picture_edit_apply.h"
#include "editing/undo_commands.h"

namespace morvane {

void CMorvaneDlg::OnEditPicture(int entry) {
  m_listButtons->CommitCellEdit();
  const std::optional<imagekit::Picture> picture = PictureToEdit(m_editor, entry);
  if (!picture) return;
  CDlgPictureEditor dialog(*picture, this);
  if (RunModal(dialog) != QDialog::Accepted || !dialog.Result()) return;
  const imagekit::Picture& edited = *dialog.Result();
  RecordEdit(m_editor,
             [entry, &edited](Editor& editor) { ApplyEditedPicture(editor, entry, edited); });
  DrawState();
}

}  // namespace morvane
