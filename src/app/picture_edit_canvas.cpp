/*
 * Shows a picture enlarged by a whole factor, with a grid and a selection outline over it, and
 * translates mouse input into picture pixels. It never alters the picture: presses, drags,
 * releases and zoom steps go out as signals, and new content or a new zoom comes back through Show
 * and SetZoom. Picture rows count from the bottom and view rows from the top, so drawing at a
 * pixel goes through PixelRectInView, which flips them.
 */
#include "app/picture_edit_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "app/checkered_picture.h"
#include "editing/picture_zoom.h"

namespace morvane {

namespace {

const QColor kGridColour{128, 128, 128, 110};
constexpr int kWheelStep = 120;

std::optional<PaintButton> PaintButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return PaintButton::Left;
  if (button == Qt::RightButton) return PaintButton::Right;
  return std::nullopt;
}

}  // namespace

PictureEditCanvas::PictureEditCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
}

void PictureEditCanvas::Show(const QImage& image, std::optional<imagekit::PixelRect> selection) {
  // Compared before m_image is replaced; the fixed size is then taken from the new image.
  const bool resized = image.size() != m_image.size();
  m_image = image;
  m_selection = selection;
  if (resized) {
    setFixedSize(sizeHint());
  }
  update();
}

void PictureEditCanvas::SetZoom(int zoom) {
  // A zoom of 0 would leave an empty view and a step of 0 in PaintGrid's loops.
  m_zoom = std::max(zoom, 1);
  setFixedSize(sizeHint());
  update();
}

QSize PictureEditCanvas::sizeHint() const {
  return m_image.size() * m_zoom;
}

QRect PictureEditCanvas::PixelRectInView(imagekit::PixelPoint pixel) const {
  // In a picture 16 pixels high, pixel y 0 is view row 15, which starts at 120 with zoom 8.
  const int row = m_image.height() - 1 - pixel.y;
  return QRect(pixel.x * m_zoom, row * m_zoom, m_zoom, m_zoom);
}

// floor matters left of and above the view, where a drag may go: -0.5 becomes -1, while a plain
// cast would give 0, a pixel inside the picture.
imagekit::PixelPoint PictureEditCanvas::PixelAt(const QPointF& position) const {
  return ViewToPicture(static_cast<int>(std::floor(position.x())),
                       static_cast<int>(std::floor(position.y())), m_zoom, m_image.height());
}

void PictureEditCanvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintCheckered(painter, QRect(QPoint(0, 0), sizeHint()), m_image, std::max(m_zoom / 2, 2));
  if (ShowsPixelGrid(m_zoom)) PaintGrid(painter);
  PaintSelection(painter);
}

void PictureEditCanvas::PaintGrid(QPainter& painter) const {
  painter.setPen(kGridColour);
  const int width = m_image.width() * m_zoom;
  const int height = m_image.height() * m_zoom;
  // Lines run only between pixels, not along the outer edges: a width of 16 at zoom 8 gets lines
  // at 8 to 120.
  for (int x = m_zoom; x < width; x += m_zoom) painter.drawLine(x, 0, x, height);
  for (int y = m_zoom; y < height; y += m_zoom) painter.drawLine(0, y, width, y);
}

// Black dashes over white, seen on any colour.
void PictureEditCanvas::PaintSelection(QPainter& painter) const {
  if (!m_selection) return;
  const imagekit::PixelRect& s = *m_selection;
  // The selection's y is its lowest row, so its top row is y + height - 1: y 2 and height 3 give
  // top pixel 4.
  const QRect topLeft = PixelRectInView({s.x, s.y + s.height - 1});
  const QRect outline(topLeft.topLeft(), QSize(s.width * m_zoom - 1, s.height * m_zoom - 1));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(outline);
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.drawRect(outline);
}

void PictureEditCanvas::mousePressEvent(QMouseEvent* event) {
  const std::optional<PaintButton> button = PaintButtonOf(event->button());
  // While one button is held, presses of others are ignored, so a stroke keeps the button it began
  // with until that one is released.
  if (m_heldButton || !button) return;
  m_heldButton = event->button();
  emit Pressed(*button, PixelAt(event->position()));
}

void PictureEditCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (m_heldButton) emit Dragged(PixelAt(event->position()));
}

void PictureEditCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_heldButton || event->button() != *m_heldButton) return;
  m_heldButton.reset();
  emit Released(PixelAt(event->position()));
}

void PictureEditCanvas::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    event->ignore();  // the scroll area scrolls
    return;
  }
  // Fine-grained wheels send parts of a step; they add up.
  m_wheelAngle += event->angleDelta().y();
  // Division rounds toward zero and the rest is kept with its sign: three turns of 50 add up to
  // 150, which gives one step and leaves 30.
  const int steps = m_wheelAngle / kWheelStep;
  m_wheelAngle -= steps * kWheelStep;
  if (steps != 0) emit ZoomStepped(steps);
  event->accept();
}

}  // namespace morvane
