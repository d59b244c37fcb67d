#pragma once

#include <QWidget>
#include <array>

#include "editing/picture_editor.h"

namespace morvane {

// The pixel editor's colours: the two mouse buttons' colours, then cells of the 16 standard
// colours, the transparent colour (a checker) and a custom colour chooser. A cell clicked with
// either mouse button becomes that button's colour.
class PictureColourPalette : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTransparentCell = 16;
  static constexpr int kCustomCell = 17;
  static constexpr int kCellCount = 18;

  explicit PictureColourPalette(QWidget* parent = nullptr);

  void SetColours(imagekit::Ink left, imagekit::Ink right);
  QRect CellRect(int cell) const;
  QSize sizeHint() const override;

 signals:
  void ColourChosen(PaintButton button, imagekit::Ink ink);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int CellAt(const QPoint& position) const;
  QString CellToolTip(int cell) const;
  void PaintInk(QPainter& painter, const QRect& rect, imagekit::Ink ink) const;

  std::array<imagekit::Ink, 2> m_colours{};
};

}  // namespace morvane
