/*
 * Keeps its own QImage, fixes the widget's size to that image times the factor, and paints it over
 * a checker when Qt asks for a repaint.
 */
#include "app/picture_preview.h"

#include <QPainter>

#include "app/checkered_picture.h"

namespace morvane {

namespace {

constexpr int kCheckerSquare = 4;

}  // namespace

PicturePreview::PicturePreview(int factor, QWidget* parent) : QWidget(parent), m_factor(factor) {}

void PicturePreview::Show(const QImage& image) {
  m_image = image;
  // sizeHint() is computed from m_image, so the new image has to be stored first.
  setFixedSize(sizeHint());
  update();
}

void PicturePreview::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintCheckered(painter, rect(), m_image, kCheckerSquare);
}

}  // namespace morvane
