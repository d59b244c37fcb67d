#pragma once

namespace morvane {

// What Generate does with a strip path from the script that leads outside the project: ask the
// person (the window), refuse (the command line), or write it (the command line's --allow-outside).
enum class OutsideWrites { Ask, Refuse, Allow };

// The editor's copies of the settings "replaceof" and "autosize", and how Generate treats files
// outside the project.
struct EditorOptions {
  bool replaceOriginal = true;
  bool autoResize = false;
  OutsideWrites outsideWrites = OutsideWrites::Ask;
};

}  // namespace morvane
