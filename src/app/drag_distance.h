#pragma once

#include <QPoint>

namespace morvane {

// A press becomes a drag once the pointer leaves the box of the system's drag distance around
// the press point.
bool IsBeyondDragDistance(const QPoint& pressPoint, const QPoint& pointer);

}  // namespace morvane
