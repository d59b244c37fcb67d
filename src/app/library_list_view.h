#pragma once

#include "app/report_list_view.h"
#include "imagekit/image_list.h"
#include "library/library_rows.h"

namespace morvane {

// The library list: one row per library picture, its file name beside its thumbnail. The
// editor orders the rows; a click on the header asks it to sort them.
class LibraryListView : public ReportListView {
  Q_OBJECT

 public:
  explicit LibraryListView(QWidget* parent = nullptr);

  // Sizes the one column from the list's present width; again whenever the width changes.
  void SetUpColumn();
  void DrawRows(const LibraryRows& rows, const imagekit::ImageList& thumbnails);

 signals:
  void headerClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace morvane
