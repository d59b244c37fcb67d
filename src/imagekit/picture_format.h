#pragma once

namespace morvane::imagekit {

// The picture file formats the loader reads. Ico covers icons and cursors; Jpeg2000 covers
// both the JP2 file format and a bare codestream.
enum class PictureFormat { Bmp, Gif, Jpeg, Png, Tiff, Ico, Tga, Pcx, Wbmp, Wmf, Jpeg2000 };

}  // namespace morvane::imagekit
