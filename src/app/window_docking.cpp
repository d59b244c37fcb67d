/*
 * Docks a companion window with an event filter on the main window: its moves and resizes place
 * the companion through MoveToRightEdge().
 */
#include "app/window_docking.h"

#include <QEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QWidget>

namespace morvane {

namespace {

// Watches the main window; a child of the companion, so it goes when the companion does.
class RightEdgeDock : public QObject {
 public:
  RightEdgeDock(QWidget& main, QWidget& companion) : QObject(&companion), m_main(&main) {
    main.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != m_main) return false;
    // The constructor made the companion this object's parent, so the cast holds.
    auto& companion = static_cast<QWidget&>(*parent());
    if (event->type() == QEvent::Move) {
      const auto& move = static_cast<const QMoveEvent&>(*event);
      // The vertical offset is kept: main going from y 100 to 130 takes a companion at 150 to 180.
      MoveToRightEdge(*m_main, companion, companion.y() + move.pos().y() - move.oldPos().y());
    } else if (event->type() == QEvent::Resize) {
      MoveToRightEdge(*m_main, companion, companion.y());
    }
    // False lets the main window handle the event as usual.
    return false;
  }

 private:
  QPointer<QWidget> m_main;
};

}  // namespace

void DockToRightEdge(QWidget& main, QWidget& companion) {
  // Owned by the companion through QObject parenting, so the pointer need not be kept.
  new RightEdgeDock(main, companion);
}

void MoveToRightEdge(const QWidget& main, QWidget& companion, int top) {
  const QRect frame = main.frameGeometry();
  // x plus width is the first column beyond the frame: 100 and 800 give 900, where QRect::right()
  // would give 899.
  companion.move(frame.x() + frame.width(), top);
}

}  // namespace morvane
