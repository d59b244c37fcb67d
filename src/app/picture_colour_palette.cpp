/*
 * Paints the two current colours and a grid of colour cells, and reports a click on a cell as an
 * ink for the mouse button used. CellIndex fixes which cell sits where, CellRect turns that into
 * pixels, and painting, hit testing and tooltips all go through CellRect. A click changes nothing
 * here by itself: the current colours change only through SetColours.
 */
#include "app/picture_colour_palette.h"

#include <QColorDialog>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/checkered_picture.h"

namespace morvane {

namespace {

constexpr int kCell = 18;
constexpr int kGap = 2;
constexpr int kColumns = 9;
constexpr int kRows = 2;
constexpr int kCurrentSide = 22;
constexpr int kCurrentOffset = 12;
// 22 + 12 + 6 = 40. The pair of current colours starts at 2 and ends at 36, which leaves 4 pixels
// before the first cell.
constexpr int kCellsLeft = kCurrentSide + kCurrentOffset + 3 * kGap;

QColor ToQColor(imagekit::Rgb colour) {
  return QColor(colour.r, colour.g, colour.b);
}

// QColor gives channels from 0 to 255, so the casts lose nothing; alpha is dropped.
imagekit::Rgb ToRgb(const QColor& colour) {
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

// The standard colours fill the columns but the last; the last holds transparent and custom.
int CellIndex(int column, int row) {
  if (column == kColumns - 1)
    return row == 0 ? PictureColourPalette::kTransparentCell : PictureColourPalette::kCustomCell;
  // Eight standard colours to a row: column 3 in row 1 is cell 11.
  return row * (kColumns - 1) + column;
}

std::optional<PaintButton> PaintButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return PaintButton::Left;
  if (button == Qt::RightButton) return PaintButton::Right;
  return std::nullopt;
}

}  // namespace

PictureColourPalette::PictureColourPalette(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PictureColourPalette::SetColours(imagekit::Ink left, imagekit::Ink right) {
  // mousePressEvent indexes this array by PaintButton and paintEvent by 0 and 1, so the order
  // left, right must be kept.
  m_colours = {left, right};
  update();
}

// Searches the grid for the place whose CellIndex is the cell, so the arrangement is written down
// once. Cell 11 lies at x 40 + 3 * 20 = 100 and y 2 + 20 = 22. An unknown cell gives an empty
// rectangle, which contains no point.
QRect PictureColourPalette::CellRect(int cell) const {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (CellIndex(column, row) != cell) continue;
      return QRect(kCellsLeft + column * (kCell + kGap), kGap + row * (kCell + kGap), kCell, kCell);
    }
  }
  return {};
}

QSize PictureColourPalette::sizeHint() const {
  // 40 + 9 * 20 = 220 wide and 2 + 2 * 20 = 42 high.
  return QSize(kCellsLeft + kColumns * (kCell + kGap), kGap + kRows * (kCell + kGap));
}

int PictureColourPalette::CellAt(const QPoint& position) const {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (CellRect(cell).contains(position)) return cell;
  }
  // Reached in the gaps between cells and over the current colours, which are not cells.
  return -1;
}

QString PictureColourPalette::CellToolTip(int cell) const {
  if (cell == kTransparentCell) return "Transparent";
  if (cell == kCustomCell) return "Custom colour...";
  // The two special cells must be handled before this, as 16 and 17 lie past the 16 standard
  // colours; the caller rules out -1.
  const imagekit::Rgb colour = kStandardColours[static_cast<std::size_t>(cell)];
  return QString("Red %1, green %2, blue %3").arg(colour.r).arg(colour.g).arg(colour.b);
}

bool PictureColourPalette::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const int cell = CellAt(help->pos());
  if (cell < 0) {
    QToolTip::hideText();
    event->ignore();
  } else {
    // Given the cell's rectangle, Qt hides the tip when the pointer leaves that cell, so a
    // neighbour gets its own text.
    QToolTip::showText(help->globalPos(), CellToolTip(cell), this, CellRect(cell));
  }
  return true;
}

void PictureColourPalette::PaintInk(QPainter& painter, const QRect& rect, imagekit::Ink ink) const {
  if (ink.transparent) {
    // A single clear pixel stands in for a picture, so that only the checker shows.
    QImage clear(1, 1, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    PaintCheckered(painter, rect, clear, rect.width() / 4);
  } else {
    painter.fillRect(rect, ToQColor(ink.colour));
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel past its rectangle on the right and bottom; the
  // adjustment keeps it inside the cell.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void PictureColourPalette::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The right button's colour behind the left one's, as paint programs show them.
  const QRect left(kGap, kGap, kCurrentSide, kCurrentSide);
  // At (14, 14), against (2, 2) for the left one: the two squares overlap by 10 x 10 pixels, so
  // the left must be painted second.
  PaintInk(painter, left.translated(kCurrentOffset, kCurrentOffset), m_colours[1]);
  PaintInk(painter, left, m_colours[0]);
  for (std::size_t cell = 0; cell < kStandardColours.size(); ++cell) {
    PaintInk(painter, CellRect(static_cast<int>(cell)),
             imagekit::OpaqueInk(kStandardColours[cell]));
  }
  PaintInk(painter, CellRect(kTransparentCell), imagekit::kTransparentInk);
  const QRect custom = CellRect(kCustomCell);
  // Relies on the pen and the empty brush that the last PaintInk call left in the painter.
  painter.drawRect(custom.adjusted(0, 0, -1, -1));
  painter.drawText(custom, Qt::AlignCenter, "...");
}

void PictureColourPalette::mousePressEvent(QMouseEvent* event) {
  const std::optional<PaintButton> button = PaintButtonOf(event->button());
  const int cell = CellAt(event->position().toPoint());
  if (!button || cell < 0) return;
  if (cell == kTransparentCell) {
    emit ColourChosen(*button, imagekit::kTransparentInk);
  } else if (cell == kCustomCell) {
    const imagekit::Ink current = m_colours[static_cast<std::size_t>(*button)];
    const QColor chosen = QColorDialog::getColor(ToQColor(current.colour), this, "Custom Colour");
    // A cancelled dialog returns an invalid colour, and the button then keeps the ink it had.
    if (chosen.isValid()) emit ColourChosen(*button, imagekit::OpaqueInk(ToRgb(chosen)));
  } else {
    emit ColourChosen(*button,
                      imagekit::OpaqueInk(kStandardColours[static_cast<std::size_t>(cell)]));
  }
}

}  // namespace morvane
