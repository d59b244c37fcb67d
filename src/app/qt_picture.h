#pragma once

#include <QImage>
#include <QPixmap>

#include "imagekit/image_list.h"
#include "imagekit/picture.h"

namespace morvane {

// The picture as Qt shows it: rows top-down, every depth as 32-bit colour, the alpha plane kept.
QImage ToQImage(const imagekit::Picture& picture);

// One cell of an image list with its masked pixels transparent; a null pixmap for an index
// outside the list.
QPixmap CellPixmap(const imagekit::ImageList& images, int index);

}  // namespace morvane
