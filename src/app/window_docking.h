#pragma once

class QWidget;

namespace morvane {

// Keeps companion against the right edge of main: each move of main moves it by as much, and
// each resize keeps its left edge on main's new right edge. Ends with either window.
void DockToRightEdge(QWidget& main, QWidget& companion);

// Where a window docked to main's right edge stands: its left edge on that edge, its top as is.
void MoveToRightEdge(const QWidget& main, QWidget& companion, int top);

}  // namespace morvane
