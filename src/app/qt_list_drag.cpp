/*
 * Starts list drags through Qt and recognises them again by their private MIME type.
 */
#include "app/qt_list_drag.h"

#include <QDrag>

#include "app/qt_picture.h"

namespace morvane {

namespace {

constexpr QPoint kHotSpot{10, 10};

}  // namespace

bool IsListDrag(const QMimeData* data) {
  return data && data->hasFormat(kListDragMimeType);
}

Qt::DropAction RunListDrag(QWidget* source, const std::optional<imagekit::Picture>& picture) {
  auto* data = new QMimeData;
  // The format's presence is the whole message: IsListDrag does not read the bytes.
  data->setData(kListDragMimeType, QByteArray());
  auto* drag = new QDrag(source);
  drag->setMimeData(data);
  if (picture) {
    drag->setPixmap(QPixmap::fromImage(ToQImage(*picture)));
    drag->setHotSpot(kHotSpot);
  }
  // Blocks until the drag ends; moving is the default action and copying is also allowed.
  return drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

}  // namespace morvane
