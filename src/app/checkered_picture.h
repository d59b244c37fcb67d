#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace morvane {

// Draws the image scaled to the target, pixel by pixel without smoothing, over a light grey
// checker of squares of the given side, so that its transparent pixels show as the checker.
void PaintCheckered(QPainter& painter, const QRect& target, const QImage& image, int square);

}  // namespace morvane
