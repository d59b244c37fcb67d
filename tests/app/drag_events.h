/*
 * Makes the payload of a list drag or a file drag and hands a widget one drag event carrying it,
 * with no pointer and no real drag involved.
 */
#pragma once

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QUrl>

#include "app/qt_list_drag.h"

namespace morvane {

inline QMimeData* ListDragData() {
  auto* data = new QMimeData;
  // The format alone marks a list drag, so empty data is enough. The caller owns the returned
  // object.
  data->setData(kListDragMimeType, QByteArray());
  return data;
}

inline QMimeData* FileDragData(const QList<QUrl>& urls) {
  auto* data = new QMimeData;
  data->setUrls(urls);
  return data;
}

// Delivers one drag event as the platform does, and tells whether a handler took it.
inline bool SendDrag(QWidget* target, QEvent::Type type, const QPoint& position,
                     const QMimeData* data, Qt::KeyboardModifiers modifiers = {}) {
  if (type == QEvent::Drop) {
    QDropEvent drop(position, Qt::MoveAction | Qt::CopyAction, data, Qt::NoButton, modifiers);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
  QDragMoveEvent move(position, Qt::MoveAction | Qt::CopyAction, data, Qt::NoButton, modifiers,
                      type);
  // sendEvent() returns after the handlers have run, so the accepted flag already holds their
  // answer.
  QApplication::sendEvent(target, &move);
  return move.isAccepted();
}

}  // namespace morvane
