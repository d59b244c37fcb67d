#pragma once

namespace morvane {

// The lists a drag can start in or pass over.
enum class ListControl { None, Buttons, Library, LibraryWindow };

// A drag from one of the lists: the item dragged and the row the pointer highlights (-1 for none).
struct DragState {
  bool isDragging = false;
  int dragItem = -1;
  int dropItem = -1;
  ListControl dragSourceList = ListControl::None;
  ListControl dropTargetList = ListControl::None;
};

}  // namespace morvane
