#pragma once

#include <optional>

#include "editing/editor.h"
#include "imagekit/picture.h"

namespace morvane {

// The round trip of a button's picture through the pixel editor.

// The picture of the entry as its button shows it, made a working picture: the button-size cell
// of its picture file (resized first when auto-resize is on) with the pixels of the file's mask
// colour transparent. A button without a picture, or whose file cannot be read, starts from a
// fully transparent picture of the button size. Nothing for a separator, an index outside the
// entries or before a toolbar gives the button size.
std::optional<imagekit::Picture> PictureToEdit(const Editor& editor, int entryIndex);

// Writes the edited working picture as a new per-button file in the temp folder, its transparent
// pixels in a colour it does not otherwise use (the file's former mask colour when free), points
// the entry at it and refreshes the views, keeping the selected row. False, with a message and
// nothing changed, when the file cannot be written; false without one for an entry PictureToEdit
// refuses.
bool ApplyEditedPicture(Editor& editor, int entryIndex, const imagekit::Picture& edited);

}  // namespace morvane
