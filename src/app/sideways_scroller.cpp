/*
 * Wraps one content widget in a scroll area that scrolls sideways only. The content's size hint
 * drives everything: the area's own height is derived from it, and FitContent() sizes the content
 * again after construction, a resize or a call to ContentChanged().
 */
#include "app/sideways_scroller.h"

#include <QScrollBar>
#include <algorithm>

namespace morvane {

SidewaysScroller::SidewaysScroller(QWidget* content, int leastHeight, QWidget* parent)
    : QScrollArea(parent), m_leastHeight(leastHeight) {
  // Both states are read before setWidget(), which changes them.
  const bool hidden = content->isHidden();
  const bool fills = content->autoFillBackground();
  setWidget(content);
  content->setHidden(hidden);  // taking it in shows it and fills its background
  content->setAutoFillBackground(fills);
  viewport()->setAutoFillBackground(false);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  FitContent();
}

void SidewaysScroller::ContentChanged() {
  FitContent();
  // Tells the surrounding layout to ask for the size hint again.
  updateGeometry();
}

// The scroll bar's height is always kept, so that a bar that appears hides nothing.
QSize SidewaysScroller::sizeHint() const {
  // A widget without a hint reports -1 by -1, which is raised to zero here.
  const QSize content = widget()->sizeHint().expandedTo(QSize(0, 0));
  const int height = content.height() + horizontalScrollBar()->sizeHint().height();
  // Content 40 high with a bar of 15 gives 55; a least height of 60 would win over that.
  return {content.width(), std::max(height, m_leastHeight)};
}

QSize SidewaysScroller::minimumSizeHint() const {
  // Zero width lets the window become narrower than the content.
  return {0, sizeHint().height()};
}

void SidewaysScroller::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  FitContent();
}

void SidewaysScroller::FitContent() {
  const QSize content = widget()->sizeHint().expandedTo(QSize(0, 0));
  // In a viewport 500 wide, content wanting 300 is stretched to 500, while content wanting 800
  // keeps 800 and scrolls.
  widget()->resize(std::max(content.width(), viewport()->width()),
                   std::max(content.height(), viewport()->height()));
}

}  // namespace morvane
