/*
 * Draws library rows in a one-column tree, with icons made on demand from a shared set of
 * thumbnails. DrawRows compares two numbers of the rows: the revision decides whether to rebuild
 * the list, the generation whether to replace the icon set too. Each row holds a share of its icon
 * set and asks it for an icon when the tree wants the decoration.
 */
#include "app/library_list_view.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <vector>

#include "app/qt_picture.h"
#include "editing/list_columns.h"

namespace morvane {

// The icons of one set of thumbnails, each made when first asked for.
class ThumbnailIcons {
 public:
  // The count is read from the member, as the parameter has been moved from by then; m_thumbnails
  // must stay declared before m_icons.
  explicit ThumbnailIcons(imagekit::ImageList thumbnails)
      : m_thumbnails(std::move(thumbnails)),
        m_icons(static_cast<std::size_t>(m_thumbnails.Count())) {}

  QIcon Icon(int index) {
    // An index outside the set, such as -1, gives a row without an icon.
    if (index < 0 || index >= m_thumbnails.Count()) return {};
    QIcon& icon = m_icons[static_cast<std::size_t>(index)];
    if (icon.isNull()) icon = QIcon(CellPixmap(m_thumbnails, index));
    return icon;
  }

 private:
  imagekit::ImageList m_thumbnails;
  std::vector<QIcon> m_icons;
};

namespace {

class ThumbnailRow : public QTreeWidgetItem {
 public:
  ThumbnailRow(const LibraryItem& item, std::shared_ptr<ThumbnailIcons> icons)
      : QTreeWidgetItem({QString::fromStdString(item.name)}),
        m_icons(std::move(icons)),
        m_thumbnail(item.thumbnail) {}

  QVariant data(int column, int role) const override {
    if (column == 0 && role == Qt::DecorationRole) return m_icons->Icon(m_thumbnail);
    return QTreeWidgetItem::data(column, role);
  }

 private:
  std::shared_ptr<ThumbnailIcons> m_icons;
  int m_thumbnail;
};

}  // namespace

LibraryListView::LibraryListView(QWidget* parent) : ReportListView(parent) {
  setHeaderLabels({"image"});
  header()->setSectionsClickable(true);
  connect(header(), &QHeaderView::sectionClicked, this, &LibraryListView::headerClicked);
}

LibraryListView::~LibraryListView() = default;

void LibraryListView::SetUpColumn() {
  setColumnWidth(0, LibraryColumnWidth(width()));
}

void LibraryListView::resizeEvent(QResizeEvent* event) {
  ReportListView::resizeEvent(event);
  // A change of height alone leaves the column as it is.
  if (event->size().width() != event->oldSize().width()) SetUpColumn();
}

void LibraryListView::DrawRows(const LibraryRows& rows, const imagekit::ImageList& thumbnails) {
  if (rows.Revision() == m_drawnRevision) return;
  // New rows of the same generation keep the icons already made.
  if (!m_icons || rows.Generation() != m_iconsGeneration) {
    m_icons = std::make_shared<ThumbnailIcons>(thumbnails);
    m_iconsGeneration = rows.Generation();
  }
  clear();
  setIconSize(QSize(thumbnails.CellWidth(), thumbnails.CellHeight()));
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(rows.Items().size()));
  for (const LibraryItem& row : rows.Items()) items.append(new ThumbnailRow(row, m_icons));
  // Added in one call, so the tree is not updated for each row.
  addTopLevelItems(items);
  m_drawnRevision = rows.Revision();
}

void LibraryListView::paintEvent(QPaintEvent* event) {
  ReportListView::paintEvent(event);
  if (m_drawn) return;
  // Set before the signal, so a repaint caused by a receiver does not emit it again.
  m_drawn = true;
  emit firstDrawn();
}

}  // namespace morvane
