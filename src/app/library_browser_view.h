#pragma once

#include <QStackedWidget>
#include <QStandardItemModel>
#include <array>
#include <string>
#include <vector>

#include "library/library_browser.h"

class QAbstractItemView;
class QListView;
class QModelIndex;
class QSortFilterProxyModel;
class QTreeView;

namespace morvane {

// The library window's items, as large icons or as a report of file names and picture sizes.
// Both views show one model through a name filter. Icons are made only when their items come
// into view, so that a large folder draws at once. Activating a folder item asks for it to be
// entered. List drags passing over it are reported like those of the other lists of the
// program; what a drop does is the editor's.
class LibraryBrowserView : public QStackedWidget {
  Q_OBJECT

 public:
  explicit LibraryBrowserView(QWidget* parent = nullptr);

  // Replaces the items; icons are iconSize pixels square in the icon view, 16 in the report.
  void DrawItems(std::vector<BrowserItem> items, int iconSize);
  void SetReportView(bool report);
  bool IsReportView() const;
  // Shows only the items whose names match (MatchesNameFilter); ".." stays.
  void SetFilter(const std::string& filter);
  int ShownPictures() const;
  int AllPictures() const { return m_pictures; }
  // Every item, shown or filtered out, in the order drawn.
  const QStandardItemModel& Items() const { return m_items; }
  QListView& IconView() const { return *m_iconView; }
  QTreeView& ReportView() const { return *m_reportView; }

  // Shows row (of the rows shown) with the drop highlight, -1 for none.
  void SetDropHighlight(int row);

 signals:
  // A list drag is over the items, above row (-1 where there is none).
  void dragOverRow(int row);
  void dragLeft();
  void dropped(bool ctrlHeld);
  // A folder item was double-clicked or chosen with Enter.
  void folderActivated(const std::string& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QAbstractItemView*, 2> Views() const;
  void WatchDrops(QAbstractItemView& view);
  bool OnDrag(QAbstractItemView& view, QEvent& event);
  void OnActivated(const QModelIndex& index);

  QStandardItemModel m_items;
  QSortFilterProxyModel* m_shown = nullptr;
  QListView* m_iconView = nullptr;
  QTreeView* m_reportView = nullptr;
  int m_dropRow = -1;
  int m_pictures = 0;
};

}  // namespace morvane
