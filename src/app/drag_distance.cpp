/*
 * Measures horizontal and vertical travel separately: with a drag distance of 10, moving (10, 10)
 * is no drag yet, (11, 0) is.
 */
#include "app/drag_distance.h"

#include <QApplication>
#include <cstdlib>

namespace morvane {

bool IsBeyondDragDistance(const QPoint& pressPoint, const QPoint& pointer) {
  const int distance = QApplication::startDragDistance();
  const QPoint moved = pointer - pressPoint;
  return std::abs(moved.x()) > distance || std::abs(moved.y()) > distance;
}

}  // namespace morvane
