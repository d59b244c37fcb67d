#pragma once

#include <QScrollArea>

namespace morvane {

// Holds a picture that may be wider than the room it gets (the preview toolbar, the strip): it
// scrolls sideways instead of widening the window, and is as high as the picture and a scroll
// bar, at least leastHeight.
class SidewaysScroller : public QScrollArea {
  Q_OBJECT

 public:
  SidewaysScroller(QWidget* content, int leastHeight, QWidget* parent);

  // The content's size hint changed: the content takes it, or the whole width where wider.
  void ContentChanged();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitContent();

  int m_leastHeight;
};

}  // namespace morvane
