#include "app/library_browser_view.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QListView>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <array>

#include "app/qt_list_drag.h"
#include "app/qt_picture.h"
#include "imagekit/image_list.h"

namespace morvane {

namespace {

// Draws the row under a list drag as if it were selected.
class DropHighlightDelegate : public QStyledItemDelegate {
 public:
  DropHighlightDelegate(const int& dropRow, QObject* parent)
      : QStyledItemDelegate(parent), m_dropRow(dropRow) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.row() == m_dropRow) option->state |= QStyle::State_Selected;
  }

 private:
  const int& m_dropRow;
};

QPixmap MaskedPixmap(const imagekit::Picture& picture, imagekit::Rgb maskColour) {
  imagekit::ImageList cell(picture.Width(), picture.Height());
  cell.AddMasked(picture, maskColour);
  return CellPixmap(cell, 0);
}

QIcon ItemIcon(const BrowserItem& item) {
  QIcon icon(MaskedPixmap(item.icon, item.maskColour));
  icon.addPixmap(MaskedPixmap(item.smallIcon, item.maskColour));
  return icon;
}

QString SizeText(const BrowserItem& item) {
  if (item.kind == BrowserItemKind::Folder) return {};
  return QString("%1 x %2").arg(item.pictureWidth).arg(item.pictureHeight);
}

QList<QStandardItem*> Row(const BrowserItem& item) {
  auto* name = new QStandardItem(ItemIcon(item), QString::fromStdString(item.name));
  name->setToolTip(name->text());  // long names are cut short under their icons
  auto* size = new QStandardItem(SizeText(item));
  for (auto* cell : {name, size}) cell->setEditable(false);
  return {name, size};
}

void SetUpCommon(QAbstractItemView& view, QStandardItemModel& items, const int& dropRow) {
  view.setModel(&items);
  view.setSelectionMode(QAbstractItemView::SingleSelection);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  view.setDragEnabled(false);
  view.setItemDelegate(new DropHighlightDelegate(dropRow, &view));
}

}  // namespace

LibraryBrowserView::LibraryBrowserView(QWidget* parent)
    : QStackedWidget(parent), m_iconView(new QListView(this)), m_reportView(new QTreeView(this)) {
  m_items.setHorizontalHeaderLabels({"Name", "Size"});
  for (QAbstractItemView* view : Views()) {
    SetUpCommon(*view, m_items, m_dropRow);
    addWidget(view);
  }
  m_iconView->setAccessibleName("Library pictures");
  m_reportView->setAccessibleName("Library pictures");
  m_iconView->setViewMode(QListView::IconMode);
  m_iconView->setMovement(QListView::Static);
  m_iconView->setResizeMode(QListView::Adjust);
  m_iconView->setWordWrap(true);
  m_iconView->setSpacing(4);
  m_reportView->setRootIsDecorated(false);
  m_reportView->setItemsExpandable(false);
  m_reportView->setUniformRowHeights(true);
  m_reportView->setIconSize(QSize(kSmallIconSize, kSmallIconSize));
  m_reportView->header()->setSectionsClickable(false);
  m_reportView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  m_reportView->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  // After the views' own set-up: a static icon view refuses drops of its own accord.
  for (QAbstractItemView* view : Views()) WatchDrops(*view);
}

void LibraryBrowserView::DrawItems(const std::vector<BrowserItem>& items, int iconSize) {
  m_items.removeRows(0, m_items.rowCount());
  m_iconView->setIconSize(QSize(iconSize, iconSize));
  m_iconView->setGridSize(QSize(iconSize + 80, iconSize + 2 * fontMetrics().height() + 8));
  for (const BrowserItem& item : items) m_items.appendRow(Row(item));
}

std::array<QAbstractItemView*, 2> LibraryBrowserView::Views() const {
  return {m_iconView, m_reportView};
}

void LibraryBrowserView::SetReportView(bool report) {
  setCurrentWidget(report ? static_cast<QWidget*>(m_reportView) : m_iconView);
}

bool LibraryBrowserView::IsReportView() const {
  return currentWidget() == m_reportView;
}

void LibraryBrowserView::SetDropHighlight(int row) {
  if (row == m_dropRow) return;
  m_dropRow = row;
  m_iconView->viewport()->update();
  m_reportView->viewport()->update();
}

void LibraryBrowserView::WatchDrops(QAbstractItemView& view) {
  view.setAcceptDrops(true);
  view.viewport()->setAcceptDrops(true);
  view.viewport()->installEventFilter(this);
}

bool LibraryBrowserView::eventFilter(QObject* watched, QEvent* event) {
  for (QAbstractItemView* view : Views()) {
    if (watched == view->viewport()) return OnDrag(*view, *event);
  }
  return QStackedWidget::eventFilter(watched, event);
}

bool LibraryBrowserView::OnDrag(QAbstractItemView& view, QEvent& event) {
  switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto& drop = static_cast<QDropEvent&>(event);
      if (!IsListDrag(drop.mimeData())) {
        drop.ignore();
        return true;
      }
      drop.acceptProposedAction();
      if (event.type() == QEvent::Drop) {
        emit dropped(drop.modifiers().testFlag(Qt::ControlModifier));
      } else {
        const QModelIndex index = view.indexAt(drop.position().toPoint());
        emit dragOverRow(index.isValid() ? index.row() : -1);
      }
      return true;
    }
    case QEvent::DragLeave:
      event.accept();
      emit dragLeft();
      return true;
    default:
      return false;
  }
}

}  // namespace morvane
