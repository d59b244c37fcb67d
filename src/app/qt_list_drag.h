#pragma once

#include <QMimeData>
#include <QWidget>
#include <optional>

#include "imagekit/picture.h"

namespace morvane {

// A drag of a row between the program's lists. Its data is the editor's drag state, so the
// Qt drag only carries a private type that tells the lists it is theirs.
inline constexpr char kListDragMimeType[] = "application/x-morvane-list-drag";

bool IsListDrag(const QMimeData* data);

// Runs the drag from source with the picture under the pointer, if any, until the button is
// released; the lists under the pointer report the drag on the way and the drop.
Qt::DropAction RunListDrag(QWidget* source, const std::optional<imagekit::Picture>& picture);

}  // namespace morvane
