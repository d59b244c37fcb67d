/*
 * Lays the preview's buttons out in a row, paints them, and turns mouse input into reports of a
 * move or a double click. Draw rebuilds m_buttons, and painting, hit testing and dragging all work
 * from the rectangles stored there. An index counts separators too, so it matches the position in
 * the preview's own list. A left press picks a candidate, a move beyond the drag distance makes it
 * a drag, and the release reports the move without reordering anything here.
 */
#include "app/preview_toolbar.h"

#include <qdrawutil.h>

#include <QMouseEvent>
#include <QPainter>

#include "app/drag_distance.h"
#include "app/qt_picture.h"
#include "editing/preview_drag.h"

namespace morvane {

namespace {

// A button is its picture with a 3-pixel border around it (one more on the right); a separator
// is a gap.
constexpr QPoint kOrigin{0, 2};
constexpr QPoint kPictureOffset{3, 3};
constexpr int kExtraWidth = 7;
constexpr int kExtraHeight = 6;
constexpr int kSeparatorWidth = 8;
constexpr double kDragPictureOpacity = 0.6;

// PixelRect's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
// itself, hence left plus width: a QRect at (0, 2) sized 23 by 21 gives 0, 2, 23, 23.
PixelRect ToPixelRect(const QRect& rect) {
  return PixelRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QRect ToQRect(const PixelRect& rect) {
  return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

}  // namespace

PreviewToolbar::PreviewToolbar(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  hide();
}

// Each rectangle starts where the previous one ends. With 16 by 15 pictures a button is 23 by 21,
// so the second starts at x = 23, and a separator after it at 46 moves the next button to 54.
void PreviewToolbar::Draw(const PreviewState& preview,
                          const std::optional<imagekit::ImageList>& images) {
  ResetDrag();  // a press or drag under way refers to the buttons drawn before
  m_buttons.clear();
  QPoint corner = kOrigin;
  const int height = preview.pictureHeight + kExtraHeight;
  for (const PreviewButton& shown : preview.buttons) {
    Button button;
    button.separator = shown.separator;
    const int width = shown.separator ? kSeparatorWidth : preview.pictureWidth + kExtraWidth;
    button.rect = QRect(corner, QSize(width, height));
    // Without images the pixmap stays null, and PaintButton then draws the bare panel.
    if (!shown.separator && images) button.picture = CellPixmap(*images, shown.picture);
    m_buttons.push_back(button);
    corner.rx() += width;
  }
  setVisible(preview.visible);
  // sizeHint is computed from m_buttons, so a layout has to be told to ask again.
  updateGeometry();
  update();
}

QSize PreviewToolbar::sizeHint() const {
  QRect taken;
  for (const Button& button : m_buttons) taken |= button.rect;
  // Adds below the buttons the same gap that kOrigin leaves above: one 23 by 21 button at y = 2
  // gives 23 by 25.
  return taken.isEmpty() ? QSize(0, 0) : QSize(taken.right() + 1, taken.bottom() + 1 + kOrigin.y());
}

int PreviewToolbar::HitTest(const QPoint& position) const {
  for (int index = 0; index < static_cast<int>(m_buttons.size()); ++index) {
    const Button& button = m_buttons[index];
    if (button.rect.contains(position)) return button.separator ? -1 : index;
  }
  return -1;
}

QRect PreviewToolbar::ButtonRect(int index) const {
  if (index < 0 || index >= static_cast<int>(m_buttons.size())) return QRect();
  return m_buttons[index].rect;
}

void PreviewToolbar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int index = 0; index < static_cast<int>(m_buttons.size()); ++index) {
    if (!m_buttons[index].separator) PaintButton(painter, index);
  }
  if (m_dragging) PaintDragFeedback(painter);
}

void PreviewToolbar::PaintButton(QPainter& painter, int index) const {
  const Button& button = m_buttons[index];
  // m_pressedButton is kept during a drag, so the dragged button stays sunken until ResetDrag.
  const bool sunken = index == m_pressedButton;
  qDrawShadePanel(&painter, button.rect, palette(), sunken, 1, &palette().brush(QPalette::Button));
  const QPoint shift = sunken ? QPoint(1, 1) : QPoint();
  if (!button.picture.isNull()) {
    painter.drawPixmap(button.rect.topLeft() + kPictureOffset + shift, button.picture);
  }
}

void PreviewToolbar::PaintDragFeedback(QPainter& painter) const {
  if (!m_marker.isEmpty()) {
    const QColor bar = palette().color(QPalette::Highlight);
    painter.setPen(QPen(bar, 1));
    painter.setBrush(bar);
    painter.drawRect(m_marker.adjusted(0, 0, -1, -1));  // the pen's pixels stay inside
  }
  if (m_dragStart < 0 || m_dragStart >= static_cast<int>(m_buttons.size())) return;
  const QPixmap& picture = m_buttons[m_dragStart].picture;
  if (picture.isNull()) return;
  // Set after the bar is drawn, so only the picture is translucent.
  painter.setOpacity(kDragPictureOpacity);
  painter.drawPixmap(m_lastPointer - picture.rect().center(), picture);
}

void PreviewToolbar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_pressPoint = event->position().toPoint();
  // A press on a separator or beside the buttons stores -1, which mouseMoveEvent never turns into
  // a drag.
  m_pressedButton = HitTest(m_pressPoint);
  update();
}

void PreviewToolbar::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pointer = event->position().toPoint();
  if (!event->buttons().testFlag(Qt::LeftButton)) {
    ResetDrag();  // the release went elsewhere
  } else if (!m_dragging && m_pressedButton >= 0 && IsBeyondDragDistance(m_pressPoint, pointer)) {
    m_dragging = true;
    m_dragStart = m_dropIndex = m_pressedButton;
  }
  m_lastPointer = pointer;
  if (m_dragging) TrackDrag(pointer);
}

void PreviewToolbar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool dragged = m_dragging;
  const int from = m_dragStart;
  const int to = m_dropIndex;
  // Clears the indexes, hence the copies above, and comes before the signal so that a slot calling
  // Draw finds no drag under way.
  ResetDrag();
  if (dragged && to != from && to != -1) emit buttonMoved(from, to);
}

void PreviewToolbar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = HitTest(event->position().toPoint());
  if (index >= 0) emit buttonDoubleClicked(index);
}

void PreviewToolbar::TrackDrag(const QPoint& pointer) {
  const int hovered = HitTest(pointer);
  const PreviewDropTarget target =
      InsertionMarker(hovered, ToPixelRect(ButtonRect(hovered)), pointer.x(), m_dragStart);
  m_dropIndex = target.dropIndex;
  m_marker = ToQRect(target.marker);
  // Needed even when the marker is unchanged, because the dragged picture follows the pointer.
  update();
}

void PreviewToolbar::ResetDrag() {
  // Read before the fields are cleared; with no press or drag there is nothing to erase, so no
  // repaint is requested.
  const bool shown = m_dragging || m_pressedButton >= 0;
  m_pressedButton = m_dropIndex = m_dragStart = -1;
  m_dragging = false;
  m_marker = QRect();
  if (shown) update();
}

}  // namespace morvane
