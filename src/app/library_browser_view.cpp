/*
 * Shows one item model in two stacked views and reports activated folders and list drags as
 * signals. DrawItems fills m_items; the name filter stands between it and both views, so a row
 * number from either view counts filtered rows and means the same item in both. Drag events are
 * caught at the viewports and only reported: the highlight changes when SetDropHighlight is
 * called, which stores m_dropRow for the delegates to read while painting. Icons stay unmade
 * inside the name cells until a view asks for them.
 */
#include "app/library_browser_view.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <array>

#include "app/qt_list_drag.h"
#include "app/qt_picture.h"
#include "imagekit/image_list.h"
#include "library/library_folder.h"

namespace morvane {

namespace {

constexpr int kKindRole = Qt::UserRole + 1;  // a BrowserItemKind

// Draws the row under a list drag as if it were selected.
class DropHighlightDelegate : public QStyledItemDelegate {
 public:
  // Holds a reference to the row, not a copy, so moving the highlight takes only a repaint. The
  // int has to outlive the delegate.
  DropHighlightDelegate(const int& dropRow, QObject* parent)
      : QStyledItemDelegate(parent), m_dropRow(dropRow) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Only the row is compared, so in the report both the name and the size cell light up. With -1
    // no cell matches.
    if (index.row() == m_dropRow) option->state |= QStyle::State_Selected;
  }

 private:
  const int& m_dropRow;
};

// Keeps the items whose names match the filter, and "..", the way up.
class NameFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void SetFilter(const std::string& filter) {
    // The same text again would only repeat the matching of all rows.
    if (filter == m_filter) return;
    m_filter = filter;
    invalidateRowsFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    // The row is one of the source model; the name is the display text of its column 0.
    const std::string name = sourceModel()->index(row, 0, parent).data().toString().toStdString();
    return name == ".." || MatchesNameFilter(name, m_filter);
  }

 private:
  std::string m_filter;
};

// Passes the picture through a list of one cell, so the image list applies the mask colour; the
// cell is then read back as index 0.
QPixmap MaskedPixmap(const imagekit::Picture& picture, imagekit::Rgb maskColour) {
  imagekit::ImageList cell(picture.Width(), picture.Height());
  cell.AddMasked(picture, maskColour);
  return CellPixmap(cell, 0);
}

// The name cell of an item; its icon is made when first asked for.
class NameCell : public QStandardItem {
 public:
  // The base class is initialised first, so the name is read before the item is moved into m_item.
  explicit NameCell(BrowserItem item)
      : QStandardItem(QString::fromStdString(item.name)), m_item(std::move(item)) {
    setToolTip(text());  // long names are cut short under their icons
    setEditable(false);
    setData(static_cast<int>(m_item.kind), kKindRole);
  }

  QVariant data(int role) const override {
    if (role != Qt::DecorationRole) return QStandardItem::data(role);
    // Asked for through a const method, hence the mutable member. The icon carries the large and
    // the small pixmap, and Qt picks between them by the size a view wants.
    if (m_icon.isNull()) {
      m_icon = QIcon(MaskedPixmap(m_item.icon, m_item.maskColour));
      m_icon.addPixmap(MaskedPixmap(m_item.smallIcon, m_item.maskColour));
    }
    return m_icon;
  }

 private:
  BrowserItem m_item;
  mutable QIcon m_icon;
};

QString SizeText(const BrowserItem& item) {
  if (item.kind == BrowserItemKind::Folder) return {};
  return QString("%1 x %2").arg(item.pictureWidth).arg(item.pictureHeight);
}

QList<QStandardItem*> Row(BrowserItem item) {
  // The size text has to be made before the item is moved into the name cell, which would leave
  // nothing reliable to read.
  auto* size = new QStandardItem(SizeText(item));
  size->setEditable(false);
  return {new NameCell(std::move(item)), size};
}

// Gives a view the shared model and the drop highlight. A view does not own its delegate, so the
// delegate is made a child of the view and goes with it.
void SetUpCommon(QAbstractItemView& view, QAbstractItemModel& items, const int& dropRow) {
  view.setModel(&items);
  view.setSelectionMode(QAbstractItemView::SingleSelection);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  view.setDragEnabled(false);
  view.setItemDelegate(new DropHighlightDelegate(dropRow, &view));
}

}  // namespace

LibraryBrowserView::LibraryBrowserView(QWidget* parent)
    : QStackedWidget(parent),
      m_shown(new NameFilter(this)),
      m_iconView(new QListView(this)),
      m_reportView(new QTreeView(this)) {
  m_items.setHorizontalHeaderLabels({"Name", "Size"});
  m_shown->setSourceModel(&m_items);
  for (QAbstractItemView* view : Views()) {
    SetUpCommon(*view, *m_shown, m_dropRow);
    addWidget(view);
    connect(view, &QAbstractItemView::activated, this, &LibraryBrowserView::OnActivated);
  }
  m_iconView->setAccessibleName("Library pictures");
  m_reportView->setAccessibleName("Library pictures");
  m_iconView->setViewMode(QListView::IconMode);
  m_iconView->setMovement(QListView::Static);
  m_iconView->setResizeMode(QListView::Adjust);
  m_iconView->setWordWrap(true);
  m_iconView->setSpacing(4);
  m_iconView->setUniformItemSizes(true);  // no icon is made to lay the items out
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

void LibraryBrowserView::DrawItems(std::vector<BrowserItem> items, int iconSize) {
  m_iconView->setIconSize(QSize(iconSize, iconSize));
  // Leaves room for two lines of text under the icon: with icons of 32 and a font height of 15, a
  // cell is 112 wide and 32 + 30 + 8 = 70 high.
  m_iconView->setGridSize(QSize(iconSize + 80, iconSize + 2 * fontMetrics().height() + 8));
  // Filled apart from the filter, which would otherwise sort its rows out anew at every item.
  m_shown->setSourceModel(nullptr);
  // Going to 0 deletes the old cells; the full row count is then set at once, so that setItem
  // below fills rows that exist. The model owns the cells it is given.
  m_items.setRowCount(0);
  m_items.setRowCount(static_cast<int>(items.size()));
  m_pictures = 0;
  int row = 0;
  for (BrowserItem& item : items) {
    // Adds 1 for a picture and 0 for anything else, before the item is moved away. The count
    // ignores the filter, unlike ShownPictures.
    m_pictures += item.kind == BrowserItemKind::Picture;
    const QList<QStandardItem*> cells = Row(std::move(item));
    for (int column = 0; column < cells.size(); ++column)
      m_items.setItem(row, column, cells[column]);
    ++row;
  }
  m_shown->setSourceModel(&m_items);
}

// Counts through the filter model, so rows filtered out are missed, and folders are passed over by
// their kind.
int LibraryBrowserView::ShownPictures() const {
  int pictures = 0;
  for (int row = 0; row < m_shown->rowCount(); ++row) {
    pictures += m_shown->index(row, 0).data(kKindRole).toInt() ==
                static_cast<int>(BrowserItemKind::Picture);
  }
  return pictures;
}

std::array<QAbstractItemView*, 2> LibraryBrowserView::Views() const {
  return {m_iconView, m_reportView};
}

void LibraryBrowserView::SetReportView(bool report) {
  // The cast gives both branches one type; the two view classes do not convert to each other.
  setCurrentWidget(report ? static_cast<QWidget*>(m_reportView) : m_iconView);
}

bool LibraryBrowserView::IsReportView() const {
  return currentWidget() == m_reportView;
}

void LibraryBrowserView::SetFilter(const std::string& filter) {
  // The header knows only the base class. The cast holds because the constructor makes m_shown a
  // NameFilter and nothing replaces it.
  static_cast<NameFilter*>(m_shown)->SetFilter(filter);
}

void LibraryBrowserView::SetDropHighlight(int row) {
  if (row == m_dropRow) return;
  // Set before the repaints are asked for, since the delegates of both views read it when they
  // draw.
  m_dropRow = row;
  m_iconView->viewport()->update();
  m_reportView->viewport()->update();
}

void LibraryBrowserView::OnActivated(const QModelIndex& index) {
  // The size column can be activated in the report, but the kind and the name are kept in column
  // 0.
  const QModelIndex name = index.siblingAtColumn(0);
  if (name.data(kKindRole).toInt() != static_cast<int>(BrowserItemKind::Folder)) return;
  emit folderActivated(name.data().toString().toStdString());
}

// Drag events over a scrolling view arrive at its viewport, so the filter sits there and not on
// the view.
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

// Returning true keeps an event from the view's own drag handling. Events of other types go on to
// the view.
bool LibraryBrowserView::OnDrag(QAbstractItemView& view, QEvent& event) {
  switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto& drop = static_cast<QDropEvent&>(event);
      // Foreign drags are refused and still consumed, so the view cannot accept them itself.
      if (!IsListDrag(drop.mimeData())) {
        drop.ignore();
        return true;
      }
      drop.acceptProposedAction();
      // Qt sends no leave event after a drop, so a receiver that highlights rows has to clear the
      // highlight on dropped as well as on dragLeft.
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
