#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

#include "editing/preview_state.h"
#include "imagekit/image_list.h"

namespace morvane {

// The preview toolbar: the buttons of the last refresh with their pictures, separators as gaps.
// A plain button dragged along it shows an insertion bar where it would land; on release the
// move is reported, and the editor reorders the entries.
class PreviewToolbar : public QWidget {
  Q_OBJECT

 public:
  // Hidden until the first Draw.
  explicit PreviewToolbar(QWidget* parent = nullptr);

  // Shows the preview's buttons with their pictures from images, or hides the control when the
  // preview is not visible; a drag under way ends. The control keeps its size.
  void Draw(const PreviewState& preview, const std::optional<imagekit::ImageList>& images);

  // The plain button at position, -1 over a separator or beside the buttons.
  int HitTest(const QPoint& position) const;
  // A button's rectangle; an empty one for an index outside the toolbar.
  QRect ButtonRect(int index) const;

  // What the buttons take; nothing before the first Draw.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  // A drag ended with the button at from landing at to.
  void buttonMoved(int from, int to);
  // The plain button at index was double-clicked.
  void buttonDoubleClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct Button {
    QRect rect;
    bool separator = false;
    QPixmap picture;
  };

  void TrackDrag(const QPoint& pointer);
  void ResetDrag();
  void PaintButton(QPainter& painter, int index) const;
  void PaintDragFeedback(QPainter& painter) const;

  std::vector<Button> m_buttons;
  int m_pressedButton = -1;
  QPoint m_pressPoint;
  int m_dropIndex = -1;
  int m_dragStart = -1;
  QPoint m_lastPointer;
  bool m_dragging = false;
  QRect m_marker;
};

}  // namespace morvane
