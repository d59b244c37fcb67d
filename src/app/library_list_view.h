#pragma once

#include <cstdint>
#include <memory>

#include "app/report_list_view.h"
#include "imagekit/image_list.h"
#include "library/library_rows.h"

namespace morvane {

class ThumbnailIcons;

// The library list: one row per library picture shown, its file name beside its thumbnail. The
// editor orders and filters the rows; a click on the header asks it to sort them. Thumbnails
// become icons only when their rows come into view, so that a large library draws at once.
class LibraryListView : public ReportListView {
  Q_OBJECT

 public:
  explicit LibraryListView(QWidget* parent = nullptr);
  ~LibraryListView() override;

  // Sizes the one column from the list's present width; again whenever the width changes.
  void SetUpColumn();
  // Draws the rows unless these very rows are drawn already.
  void DrawRows(const LibraryRows& rows, const imagekit::ImageList& thumbnails);

 signals:
  void headerClicked();
  // The list has been drawn for the first time: the window is on the screen.
  void firstDrawn();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::shared_ptr<ThumbnailIcons> m_icons;
  std::uint64_t m_drawnRevision = 0;
  std::uint64_t m_iconsGeneration = 0;
  bool m_drawn = false;
};

}  // namespace morvane
