#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/editor.h"
#include "imagekit/picture.h"

namespace morvane {

inline constexpr char kNewToolbarFirstMessage[] = "You must create a new toolbar first.";

// Files dropped anywhere on the main window: each readable picture file becomes a new button at
// the end; the preview shows them, the other views wait for the next refresh.
void ImportDroppedFiles(Editor& editor, const std::vector<std::string>& names);

// A row of the buttons list or an item of the library list starts to be dragged.
void BeginListDrag(Editor& editor, int row);
void BeginLibraryDrag(Editor& editor, int item);

// The picture that follows the pointer during the drag under way, if it has one.
std::optional<imagekit::Picture> DragPicture(const Editor& editor);

// The pointer moved over target (ListControl::None when over no list), above row (-1 for none):
// the row to highlight becomes the drop item.
void DragOver(Editor& editor, ListControl target, int row);

// The button was released over target: the drag ends and, between lists, the drop is applied.
void EndDrag(Editor& editor, ListControl target, bool ctrlHeld);

// What a drag from source dropped on target does, with the drop item as the row dropped on.
void DropOnList(Editor& editor, ListControl source, ListControl target, bool ctrlHeld);

// The "..." of a row's Image cell: a picture file chosen among every format the kit reads becomes
// the entry's picture, resized to the button when the person wants (see OfferResize). Nothing is
// asked for a separator, which takes no picture.
void ChooseImageFile(Editor& editor, int row);

}  // namespace morvane
