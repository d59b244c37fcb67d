#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "editing/picture_editor.h"

namespace morvane {

// The pixel editor's zoomed view: the picture over a checker where it is transparent, a pixel
// grid from the factor the core names, and the selection's outline. It shows what it is given
// and reports the mouse as picture pixels.
class PictureEditCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PictureEditCanvas(QWidget* parent = nullptr);

  // The picture as shown (rows top-down) and the selection in picture coordinates.
  void Show(const QImage& image, std::optional<imagekit::PixelRect> selection);
  void SetZoom(int zoom);
  int Zoom() const { return m_zoom; }
  // The view rectangle of a picture pixel (row 0 at the bottom).
  QRect PixelRectInView(imagekit::PixelPoint pixel) const;

  QSize sizeHint() const override;

 signals:
  void Pressed(PaintButton button, imagekit::PixelPoint pixel);
  void Dragged(imagekit::PixelPoint pixel);
  void Released(imagekit::PixelPoint pixel);
  // Ctrl and the wheel: positive steps zoom in.
  void ZoomStepped(int steps);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  imagekit::PixelPoint PixelAt(const QPointF& position) const;
  void PaintGrid(QPainter& painter) const;
  void PaintSelection(QPainter& painter) const;

  QImage m_image;
  std::optional<imagekit::PixelRect> m_selection;
  int m_zoom = 8;
  std::optional<Qt::MouseButton> m_heldButton;
  int m_wheelAngle = 0;
};

}  // namespace morvane
