/*
 * Reads toolbar strips and prepares them for the image list, and writes single cells out as BMP
 * files. WithTrueColourCells merges a strip with its true colour variant: StripDepth works out
 * which colour each variant pixel would have in the strip, and a cell with any disagreement is
 * copied from the strip. The other functions check the strip's size, cut off what lies beyond the
 * buttons and save cells.
 */
#include "bitmaps/strip_loading.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "base/paths.h"
#include "bitmaps/mask_colour.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/colour_conversion.h"
#include "imagekit/colour_reduction.h"
#include "imagekit/picture_loading.h"

namespace morvane {

namespace {

bool IsWhollyTransparent(const imagekit::Picture& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.PixelAlpha(x, y) != 0) return false;
    }
  }
  return true;
}

// What Generate makes of the true colours at the strip's depth, pixel by pixel.
class StripDepth {
 public:
  // An indexed strip's last entry is kept out of the nearest-colour candidates, because
  // ReduceKeepingBackground puts the background there when it has to reduce: 16 entries leave 15
  // candidates. A table of one or two entries is used whole.
  explicit StripDepth(const imagekit::Picture& strip) : m_strip(strip) {
    if (!strip.IsIndexed()) return;
    const std::vector<imagekit::Rgb>& table = strip.ColourTable();
    for (const imagekit::Rgb colour : table) m_held.insert(Key(colour));
    m_others.assign(table.begin(), table.size() > 2 ? table.end() - 1 : table.end());
  }

  bool Agrees(const imagekit::Picture& trueColour, int x, int y) {
    const std::uint8_t alpha = m_strip.PixelAlpha(x, y);
    if (trueColour.PixelAlpha(x, y) != alpha) return false;
    // Under alpha 0 the colour is not compared, since it does not show.
    return alpha == 0 || Written(trueColour.PixelColour(x, y)) == m_strip.PixelColour(x, y);
  }

 private:
  static std::uint32_t Key(imagekit::Rgb colour) {
    return static_cast<std::uint32_t>(colour.r) << 16 | static_cast<std::uint32_t>(colour.g) << 8 |
           colour.b;
  }

  // The table lookup comes before the nearest search, so a colour equal to the last entry still
  // maps to itself although m_others lacks that entry.
  imagekit::Rgb Written(imagekit::Rgb colour) {
    if (!m_strip.IsIndexed()) return colour;
    const std::uint32_t key = Key(colour);
    if (m_held.count(key)) return colour;
    auto it = m_mapped.find(key);
    if (it == m_mapped.end()) {
      it = m_mapped.emplace(key, m_others[imagekit::NearestColourIndex(m_others, colour)]).first;
    }
    return it->second;
  }

  // Held by reference: the strip must outlive this object and keep its pixels while cells are
  // compared.
  const imagekit::Picture& m_strip;
  std::unordered_set<std::uint32_t> m_held;
  std::vector<imagekit::Rgb> m_others;
  // Remembers each nearest entry found, so a colour that recurs in many pixels is searched for
  // once.
  std::unordered_map<std::uint32_t, imagekit::Rgb> m_mapped;
};

bool IsCellInStep(const imagekit::Picture& strip, const imagekit::Picture& trueColour, int left,
                  int width, int rows, StripDepth& depth) {
  // Rows count from the bottom, so the top rows are the last ones.
  for (int y = strip.Height() - rows; y < strip.Height(); ++y) {
    for (int x = left; x < left + width; ++x) {
      if (!depth.Agrees(trueColour, x, y)) return false;
    }
  }
  return true;
}

// Copies the full height, including rows below the cell height that IsCellInStep did not compare.
void CopyColumns(const imagekit::Picture& from, imagekit::Picture& to, int left, int width) {
  for (int y = 0; y < from.Height(); ++y) {
    for (int x = left; x < left + width; ++x) {
      to.SetPixelColour(x, y, from.PixelColour(x, y));
      if (to.HasAlpha()) to.SetPixelAlpha(x, y, from.PixelAlpha(x, y));
    }
  }
}

// Generate writes the variant at the strip's size, in 24 bits, with alpha exactly when the strip
// has it.
bool IsVariantOf(const imagekit::Picture& trueColour, const imagekit::Picture& strip) {
  // Equal sizes also let the comparison read both pictures at the same coordinates.
  return trueColour.Width() == strip.Width() && trueColour.Height() == strip.Height() &&
         !trueColour.IsIndexed() && trueColour.HasAlpha() == strip.HasAlpha();
}

}  // namespace

VariantPaths StripVariantPaths(const std::string& bitmapPath) {
  const PathParts parts = SplitPath(bitmapPath);
  const std::string stem = parts.folder + parts.title;
  return {stem + "_TC.bmp", stem + "_GR.bmp", stem + "_HT.bmp"};
}

std::optional<StripPicture> ReadStripPicture(const std::string& path) {
  imagekit::PictureLoad load = imagekit::TryLoadPicture(path);
  if (load.picture) return StripPicture{std::move(*load.picture), path};
  // Running out of memory still returns a result, with an empty picture, so that callers can tell
  // it from a file that does not read.
  if (load.outOfMemory) return StripPicture{{}, path, true};
  return std::nullopt;
}

TrueColourStrip WithTrueColourCells(imagekit::Picture strip, imagekit::Picture trueColour,
                                    int cellWidth, int cellHeight) {
  if (cellWidth <= 0 || cellHeight <= 0 || !IsVariantOf(trueColour, strip)) {
    return {std::move(strip), {}, false};
  }
  // The merge starts from the variant and overwrites the cells that are out of step.
  TrueColourStrip merged{std::move(trueColour), {}, true};
  StripDepth depth(strip);
  const int rows = std::min(cellHeight, strip.Height());
  for (int left = 0, cell = 0; left < strip.Width(); left += cellWidth, ++cell) {
    // The last cell may be narrower: a strip 70 wide with cells of 16 ends with cell 4, at column
    // 64 and 6 wide.
    const int width = std::min(cellWidth, strip.Width() - left);
    if (IsCellInStep(strip, merged.picture, left, width, rows, depth)) continue;
    CopyColumns(strip, merged.picture, left, width);
    merged.staleCells.push_back(cell);
  }
  return merged;
}

std::optional<std::string> OversizedStripProblem(const StripPicture& strip, int cellHeight) {
  const int width = strip.picture.Width();
  // The height tested is that of the cells, not the strip's own.
  if (imagekit::IsAcceptableSize(width, cellHeight)) return std::nullopt;
  return "The bitmap " + strip.path + " is too large: " + std::to_string(width) +
         " pixels wide, with buttons " + std::to_string(cellHeight) +
         " pixels high it makes a strip of more than " +
         std::to_string(imagekit::kMaxPicturePixels) + " pixels.";
}

imagekit::Picture CutExtraCells(const imagekit::Picture& strip, int cellWidth, int cellHeight,
                                int cells, imagekit::Rgb maskColour) {
  // The product is taken in 64 bits so that it cannot overflow; once it is known to be below the
  // strip's width, it fits an int again.
  const long long left = static_cast<long long>(cellWidth) * cells;
  if (cellWidth <= 0 || cellHeight <= 0 || cells < 0 || left >= strip.Width()) return {};
  const int width = strip.Width() - static_cast<int>(left);
  return imagekit::CutCell(strip, static_cast<int>(left), width, cellHeight,
                           CellMask(strip, maskColour));
}

bool WriteCellFile(const imagekit::ImageList& images, int cell, imagekit::Rgb maskColour,
                   const std::string& tempFolder, const std::string& name) {
  return imagekit::SaveBmp(ExtractButtonImage(images, cell, maskColour),
                           JoinPath(tempFolder, name));
}

AlphaCellFile WriteAlphaCellFile(const imagekit::ImageList& images, int cell,
                                 const std::string& tempFolder, const std::string& name) {
  // An index outside the list falls back to the first cell, as in ExtractButtonImage.
  const bool inList = cell >= 0 && cell < images.Count();
  AlphaCellFile file{false, std::nullopt, images.DrawWithAlpha(inList ? cell : 0)};
  const std::string path = JoinPath(tempFolder, name);
  if (IsWhollyTransparent(file.picture)) {
    // With alpha 0 throughout, blending onto this colour fills the whole file with it, so masking
    // it on reading makes the cell transparent again.
    file.maskColour = file.picture.PixelColour(0, 0);
    file.picture = imagekit::ConvertTo24(file.picture, *file.maskColour);
    file.written = imagekit::SaveBmp(file.picture, path);
  } else {
    file.written = imagekit::SaveBmp32(file.picture, path);
  }
  return file;
}

}  // namespace morvane
