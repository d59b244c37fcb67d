#include "app/library_list_view.h"

#include <QHeaderView>
#include <QResizeEvent>

#include "app/qt_picture.h"
#include "editing/list_columns.h"

namespace morvane {

LibraryListView::LibraryListView(QWidget* parent) : ReportListView(parent) {
  setHeaderLabels({"image"});
  header()->setSectionsClickable(true);
  connect(header(), &QHeaderView::sectionClicked, this, &LibraryListView::headerClicked);
}

void LibraryListView::SetUpColumn() {
  setColumnWidth(0, LibraryColumnWidth(width()));
}

void LibraryListView::resizeEvent(QResizeEvent* event) {
  ReportListView::resizeEvent(event);
  if (event->size().width() != event->oldSize().width()) SetUpColumn();
}

void LibraryListView::DrawRows(const LibraryRows& rows, const imagekit::ImageList& thumbnails) {
  clear();
  setIconSize(QSize(thumbnails.CellWidth(), thumbnails.CellHeight()));
  for (const LibraryItem& row : rows.Items()) {
    auto* item = new QTreeWidgetItem({QString::fromStdString(row.name)});
    const QPixmap thumbnail = CellPixmap(thumbnails, row.thumbnail);
    if (!thumbnail.isNull()) item->setIcon(0, QIcon(thumbnail));
    addTopLevelItem(item);
  }
}

}  // namespace morvane
