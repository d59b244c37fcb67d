/*
 * Fills the target with a brush made of a repeated two-by-two tile, then draws the image over it.
 */
#include "app/checkered_picture.h"

#include <QPainter>
#include <QPixmap>

namespace morvane {

namespace {

const QColor kLightSquare{255, 255, 255};
const QColor kDarkSquare{204, 204, 204};

QPixmap CheckerTile(int square) {
  QPixmap tile(2 * square, 2 * square);
  tile.fill(kLightSquare);
  QPainter painter(&tile);
  painter.fillRect(square, 0, square, square, kDarkSquare);
  painter.fillRect(0, square, square, square, kDarkSquare);
  return tile;
}

}  // namespace

void PaintCheckered(QPainter& painter, const QRect& target, const QImage& image, int square) {
  painter.save();
  // Starts the pattern at the target's corner, so the squares move with the picture.
  painter.setBrushOrigin(target.topLeft());
  // A side of 0 would give an empty tile, hence at least 1.
  painter.fillRect(target, QBrush(CheckerTile(std::max(square, 1))));
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(target, image);
  painter.restore();
}

}  // namespace morvane
