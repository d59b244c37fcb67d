// The commands that load, edit and write the toolbar: each runs its editor operation as one step
// of the toolbar's history and draws the window again.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "app/buttons_list_view.h"
#include "app/command_ids.h"
#include "app/library_list_view.h"
#include "app/morvane_dlg.h"
#include "app/preview_toolbar.h"
#include "app/qt_picture.h"
#include "app/sideways_scroller.h"
#include "editing/bitmap_save_command.h"
#include "editing/button_list_editing.h"
#include "editing/image_resize.h"
#include "editing/library_commands.h"
#include "editing/output_path_choice.h"
#include "editing/project_merge.h"
#include "editing/scan_command.h"
#include "editing/string_cells.h"
#include "editing/undo_commands.h"
#include "editing/view_refresh.h"
#include "library/library_index.h"
#include "rcwrite/toolbar_text.h"

namespace morvane {

// Runs nothing itself but returns a handler, which the command table stores and other methods call
// at once with a trailing (). The handler settles an open cell edit, runs the operation through
// RecordEdit and draws the window. It holds the operation by value because it outlives this call.
CMorvaneDlg::Handler CMorvaneDlg::Edit(std::function<void(Editor&)> operation, OpenEdit openEdit) {
  return [this, operation, openEdit] {
    if (openEdit == OpenEdit::Discard) {
      m_listButtons->DiscardCellEdit();
    } else {
      // The commit comes before RecordEdit, so the typed cell is a history step apart from the
      // operation, and the operation already sees the new text.
      m_listButtons->CommitCellEdit();
    }
    RecordEdit(m_editor, operation);
    DrawState();
  };
}

// Menu commands and buttons that do the same thing have separate numbers but the same operation,
// as with kControlSave and kCommandSaveBitmap. Entries without Edit, such as the library refresh,
// record no step by themselves.
void CMorvaneDlg::AddToolbarCommands(std::map<int, Handler>& table) {
  const auto choose = [this](OutputPath output) {
    return Edit([output](Editor& editor) { ChooseOutputPath(editor, output); });
  };
  const std::map<int, Handler> commands{
      {kControlScan, Edit(ScanToolbar, OpenEdit::Discard)},
      {kControlTop, Edit(MoveEntryToTop)},
      {kControlUp, Edit(MoveEntryUp)},
      {kControlDown, Edit(MoveEntryDown)},
      {kControlBottom, Edit(MoveEntryToBottom)},
      {kControlRefresh, Edit(RefreshViews, OpenEdit::Discard)},
      {kCommandRefresh, Edit(RefreshViews, OpenEdit::Discard)},
      {kControlGenerate, Edit(GenerateToolbar, OpenEdit::Discard)},
      {kCommandGenerate, Edit(GenerateToolbar, OpenEdit::Discard)},
      {kControlSave, Edit(SaveStripBitmap, OpenEdit::Discard)},
      {kCommandSaveBitmap, Edit(SaveStripBitmap, OpenEdit::Discard)},
      {kControlBitmapFileBrowse, choose(OutputPath::BitmapFile)},
      {kControlTrueColorBrowse, choose(OutputPath::TrueColourBitmap)},
      {kControlGrayedBrowse, choose(OutputPath::GrayedBitmap)},
      {kControlHotBrowse, choose(OutputPath::HotBitmap)},
      {kCommandAddNew, Edit(AddNewButton)},
      {kCommandInsertNew, Edit(InsertNewButton)},
      {kCommandInsertSeparator, Edit(InsertSeparator)},
      {kCommandEditPicture, [this] { OnEditPicture(m_editor.m_rows.Selected()); }},
      {kCommandResizeSelected, Edit(ResizeSelectedImage)},
      {kCommandResizeImage, Edit(ResizeSelectedImage)},
      {kCommandMergeIds, Edit(MergeIds)},
      {kCommandSaveInLibrary, Edit([this](Editor& editor) {
         // The library is read again only when the image was really saved.
         if (SaveImageInLibrary(editor)) m_libraryFiller.Start();
       })},
      {kControlRefreshLibrary, [this] { m_libraryFiller.Start(); }},
      {kCommandCopyToClipboard, [this] { OnCopyToClipboard(); }},
      {kCommandDeleteEntry, [this] { OnDeleteEntry(); }},
  };
  table.insert(commands.begin(), commands.end());
}

void CMorvaneDlg::OnCopyToClipboard() {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(FormatToolbarText(LoadedToolbar(m_editor), m_editor.m_scriptDialect)));
}

// Draws the lists and previews from the editor's state alone, so handlers change the editor first
// and call this afterwards.
void CMorvaneDlg::DrawViews() {
  m_listButtons->DrawRows(m_editor.m_rows, m_editor.m_images, RowStrings(m_editor));
  DrawLibrary();
  m_previewToolbar->Draw(m_editor.m_preview, m_editor.m_images);  // hides a cleared preview
  // The scrollers are told only after their content has its new size.
  m_previewScroller->ContentChanged();
  DrawDropHighlights();
  const QImage strip = ToQImage(m_editor.m_preview.strip);
  m_bitmapPreview->setPixmap(QPixmap::fromImage(strip));
  // Without a strip the label returns to the minimum set in BuildBitmapOutputArea. Otherwise it is
  // two pixels larger each way, so a strip of 160 by 15 gets a label of 162 by 17.
  m_bitmapPreview->setFixedSize(strip.isNull() ? m_bitmapPreview->minimumSize()
                                               : strip.size() + QSize(2, 2));
  m_bitmapPreviewScroller->ContentChanged();
}

}  // namespace morvane
