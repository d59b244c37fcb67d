/*
 * Holds the table of picture formats offered to a file chooser and builds the chooser's filter
 * text from it. A format added to the table shows up both in its own entry and under all pictures.
 */
#include "imagekit/picture_file_types.h"

namespace morvane::imagekit {

namespace {

std::string Joined(const std::vector<std::string>& patterns) {
  std::string joined;
  for (const std::string& pattern : patterns) joined += (joined.empty() ? "" : ";") + pattern;
  return joined;
}

}  // namespace

const std::vector<PictureFileType>& PictureFileTypes() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<PictureFileType> types{
      {PictureFormat::Bmp, "Bitmap", {"*.bmp", "*.dib"}},
      {PictureFormat::Gif, "GIF", {"*.gif"}},
      {PictureFormat::Jpeg, "JPEG", {"*.jpg", "*.jpeg", "*.jpe"}},
      {PictureFormat::Png, "PNG", {"*.png"}},
      {PictureFormat::Tiff, "TIFF", {"*.tif", "*.tiff"}},
      {PictureFormat::Ico, "Icon or cursor", {"*.ico", "*.cur"}},
      {PictureFormat::Tga, "Targa", {"*.tga"}},
      {PictureFormat::Pcx, "PCX", {"*.pcx"}},
      {PictureFormat::Wbmp, "Wireless bitmap", {"*.wbmp"}},
      {PictureFormat::Wmf, "Windows metafile", {"*.wmf"}},
      {PictureFormat::Jpeg2000, "JPEG 2000", {"*.jp2", "*.j2k", "*.jpc", "*.j2c"}},
      {PictureFormat::Svg, "SVG", {"*.svg"}},
  };
  return types;
}

std::string PictureFileFilter() {
  std::vector<std::string> all;
  std::string each;
  for (const PictureFileType& type : PictureFileTypes()) {
    all.insert(all.end(), type.patterns.begin(), type.patterns.end());
    // Each entry closes with its own bar, as in "Bitmap|*.bmp;*.dib|", so the next one can follow
    // directly.
    each += type.description + "|" + Joined(type.patterns) + "|";
  }
  // The doubled bar at the end closes the whole list.
  return "All pictures|" + Joined(all) + "|" + each + "All Files|*.*||";
}

}  // namespace morvane::imagekit
