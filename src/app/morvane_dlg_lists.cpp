// The buttons list, the library list and the preview toolbar: what the person does in them goes
// to the editor, and they are drawn from it again.
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/buttons_list_view.h"
#include "app/file_drop_filter.h"
#include "app/library_browser_view.h"
#include "app/library_list_view.h"
#include "app/library_window.h"
#include "app/morvane_dlg.h"
#include "app/preview_toolbar.h"
#include "app/qt_list_drag.h"
#include "app/window_docking.h"
#include "editing/button_list_editing.h"
#include "editing/cell_edits.h"
#include "editing/list_drag.h"
#include "editing/undo_commands.h"

namespace morvane {

namespace {

std::vector<std::string> LocalPaths(const QStringList& paths) {
  std::vector<std::string> names;
  for (const QString& path : paths) names.push_back(path.toStdString());
  return names;
}

}  // namespace

void CMorvaneDlg::ConnectLists() {
  connect(m_listButtons, &ButtonsListView::rowSelected, this,
          [this](int row) { m_editor.m_rows.Select(row); });
  connect(m_listButtons, &ButtonsListView::cellChanged, this,
          [this](int row, int column, const QString& text) {
            RecordEdit(m_editor, [row, column, cell = text.toStdString()](Editor& editor) {
              CellChanged(editor, row, column, cell);
            });
            DrawState();
          });
  connect(m_listButtons, &ButtonsListView::cellBrowse, this,
          [this](int row) { Edit([row](Editor& editor) { ChooseImageFile(editor, row); })(); });
  connect(m_listButtons, &ButtonsListView::contextMenuRequested, this,
          &CMorvaneDlg::ShowContextMenu);
  connect(m_listLibrary, &LibraryListView::headerClicked, this, [this] {
    m_editor.m_libraryRows.SortByHeaderClick();
    DrawViews();
  });
  connect(m_previewToolbar, &PreviewToolbar::buttonDoubleClicked, this, [this](int index) {
    m_editor.m_rows.Select(index);
    DrawViews();
    OnEditPicture(index);
  });
  ConnectLibraryFill();
  connect(m_previewToolbar, &PreviewToolbar::buttonMoved, this, [this](int from, int to) {
    Edit([from, to](Editor& editor) { MoveEntry(editor, from, to); })();
  });
  auto* fileDrops = new FileDropFilter(this);
  fileDrops->InstallOn(this);
  connect(fileDrops, &FileDropFilter::filesDropped, this, [this](const QStringList& paths) {
    Edit([names = LocalPaths(paths)](Editor& editor) { ImportDroppedFiles(editor, names); })();
  });
  ConnectListDrags(*m_listButtons, ListControl::Buttons);
  ConnectListDrags(*m_listLibrary, ListControl::Library);
}

template <typename List>
void CMorvaneDlg::ConnectDropTarget(List& list, ListControl control) {
  connect(&list, &List::dragOverRow, this, [this, control](int row) {
    DragOver(m_editor, control, row);
    DrawDropHighlights();
  });
  connect(&list, &List::dragLeft, this, [this] {
    DragOver(m_editor, ListControl::None, -1);
    DrawDropHighlights();
  });
  connect(&list, &List::dropped, this, [this, control](bool ctrlHeld) {
    Edit([control, ctrlHeld](Editor& editor) { EndDrag(editor, control, ctrlHeld); })();
  });
}

// The list is filled when the window first shows, in the background, once the window is drawn:
// the first picture on the screen does not wait for the fill's threads. The filter narrows the
// rows at once.
void CMorvaneDlg::ConnectLibraryFill() {
  connect(m_listLibrary, &LibraryListView::firstDrawn, &m_libraryFiller, &LibraryListFiller::Start,
          Qt::QueuedConnection);
  connect(&m_libraryFiller, &LibraryListFiller::filled, this, &CMorvaneDlg::DrawViews);
  connect(&m_libraryFiller, &LibraryListFiller::statusChanged, this,
          [this] { m_libraryStatus->setText(m_libraryFiller.StatusText()); });
  connect(m_libraryFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_editor.m_libraryRows.SetFilter(text.toStdString());
    DrawLibrary();
  });
}

// Follows the editor: a new library folder or a new button size fills the list again.
void CMorvaneDlg::DrawLibrary() {
  m_libraryFiller.FollowEditor();
  if (m_libraryDialog) m_libraryDialog->SetLibraryFolder(m_editor.m_libraryFolder);
  m_listLibrary->DrawRows(m_editor.m_libraryRows, m_editor.m_libraryImages);
  m_libraryStatus->setText(m_libraryFiller.StatusText());
}

// Made hidden at start-up; it reads the library only when it is first shown.
void CMorvaneDlg::CreateLibraryWindow() {
  m_libraryDialog = new LibraryWindow(m_editor.m_settings, this);
  m_libraryDialog->SetLibraryFolder(m_editor.m_libraryFolder);
  DockToRightEdge(*this, *m_libraryDialog);
  ConnectDropTarget(m_libraryDialog->List(), ListControl::LibraryWindow);
}

void CMorvaneDlg::ConnectListDrags(ReportListView& list, ListControl control) {
  connect(&list, &ReportListView::dragStarted, this,
          [this, &list, control](int row) { StartListDrag(list, control, row); });
  ConnectDropTarget(list, control);
}

// The drag runs until the button is released; a release over no list still ends it.
void CMorvaneDlg::StartListDrag(ReportListView& list, ListControl control, int row) {
  if (control == ListControl::Buttons) {
    BeginListDrag(m_editor, row);
  } else {
    BeginLibraryDrag(m_editor, row);
  }
  RunListDrag(&list, DragPicture(m_editor));
  EndDrag(m_editor, ListControl::None, false);
  DrawViews();
}

void CMorvaneDlg::DrawDropHighlights() {
  const auto highlight = [this](ListControl control) {
    return m_editor.m_isDragging && m_editor.m_dropTargetList == control ? m_editor.m_dropItem : -1;
  };
  m_listButtons->SetDropHighlight(highlight(ListControl::Buttons));
  m_listLibrary->SetDropHighlight(highlight(ListControl::Library));
  if (m_libraryDialog)
    m_libraryDialog->List().SetDropHighlight(highlight(ListControl::LibraryWindow));
}

void CMorvaneDlg::OnDeleteEntry() {
  Edit(DeleteSelectedEntry, OpenEdit::Discard)();
  m_listButtons->setFocus();
}

}  // namespace morvane
