#pragma once

namespace morvane::imagekit {

// The picture file formats the loader reads. Ico covers icons and cursors; Jpeg2000 covers
// both the JP2 file format and a bare codestream; Svg is SVG text.
enum class PictureFormat { Bmp, Gif, Jpeg, Png, Tiff, Ico, Tga, Pcx, Wbmp, Wmf, Jpeg2000, Svg };

}  // namespace morvane::imagekit
