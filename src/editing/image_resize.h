#pragma once

#include <optional>
#include <string>

#include "editing/editor.h"
#include "imagekit/picture.h"
#include "imagekit/picture_loading.h"

namespace morvane {

// The size an SVG is drawn at for a button.
imagekit::PixelSize ButtonSize(const Editor& editor);

// A picture file as a button takes it: an SVG drawn at the button's size, any other picture at
// its own.
imagekit::PictureLoad LoadButtonPictureFile(const Editor& editor, const std::string& path);

// Writes a copy of the picture file resampled (nearest pixel, aspect not kept) to the button
// size into the temp folder, as a BMP named after the source's title and full path (one copy
// per source, never a per-button file's name); transparent pixels take the import background
// colour. Returns the copy's path; nothing when the picture cannot be read
// or the copy cannot be written. An SVG, drawn at the button's size anyway, is its own copy.
std::optional<std::string> ResizeImageFile(Editor& editor, const std::string& path);

// How a picture's size stands to the button's: larger when it is wider or taller, smaller when
// it is neither but narrower or shorter.
enum class PictureFit { Fits, Smaller, Larger };
PictureFit FitOf(const Editor& editor, const imagekit::Picture& picture);
// "open.bmp (16 x 15) is smaller than the button (24 x 24)", or larger.
std::string FitText(const Editor& editor, const std::string& path,
                    const imagekit::Picture& picture);

// A picture the person brings in for a button (a drop, a library picture, the Image cell's
// chooser). When it is larger than the button and auto-resize is off, asks whether to resize it;
// a smaller one is said to be placed in the middle of the button (the import centres it). Returns
// the resized copy when it is to be resized and the copy was written, else the path itself. With
// auto-resize on nothing is asked: the import resizes every picture. A picture of a format this
// system does not read is said to be so.
std::string OfferResize(Editor& editor, const std::string& path);

// The file an import of a picture takes: with auto-resize on, its copy resized to the button (the
// file itself when none can be written); else, for a picture the person offered, what OfferResize
// chose, and the file itself for the refresh's.
std::string ImportSource(Editor& editor, const std::string& path, bool offered);

// The Resize command: resizes the picture named in the selected row's Image cell and points the
// cell and its entry at the copy. The views show the change at the next refresh.
void ResizeSelectedImage(Editor& editor);

// The same for an entry's own picture file, without the views: false for an entry that is no
// button or a picture that cannot be resized.
bool ResizeEntryImage(Editor& editor, int entry);

}  // namespace morvane
