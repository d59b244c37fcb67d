/*
 * Lays the button pictures of a toolbar side by side in one 24-bit picture with an alpha plane.
 * ComposeStrip starts from that same picture and blends it onto a background, so both forms share
 * one layout.
 */
#include "bitmaps/strip_composition.h"

#include <algorithm>
#include <utility>

#include "imagekit/colour_conversion.h"

namespace morvane {

using imagekit::Picture;

namespace {

// Copies colours and alpha of source into target, source's top-left pixel at column left of
// target's top row; what falls outside target is skipped.
void PasteWithAlpha(Picture& target, int left, const Picture& source) {
  // Rows count from the bottom, so aligning the top edges takes the height difference. A source 20
  // high in a target 16 high gives -4: the loop starts at source row 4 and the lowest four rows
  // are dropped.
  const int top = target.Height() - source.Height();
  const int width = std::min(source.Width(), target.Width() - left);
  if (width <= 0) return;
  for (int y = std::max(0, -top); y < source.Height() && y + top < target.Height(); ++y) {
    std::uint8_t* alpha = target.AlphaRow(y + top) + left;
    // Rows of 24 bits are copied whole, three bytes a pixel; other depths need each colour looked
    // up.
    if (source.BitsPerPixel() == 24) {
      std::copy_n(source.Row(y), 3 * width, target.Row(y + top) + 3 * left);
    } else {
      for (int x = 0; x < width; ++x) {
        target.SetPixelColour(left + x, y + top, source.PixelColour(x, y));
      }
    }
    if (source.HasAlpha()) {
      std::copy_n(source.AlphaRow(y), width, alpha);
    } else {
      std::fill_n(alpha, width, std::uint8_t{255});
    }
  }
}

}  // namespace

int CountButtons(const std::vector<ButtonEntry>& entries) {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                        [](const ButtonEntry& e) { return e.IsButton(); }));
}

Picture ComposeTransparentStrip(const std::vector<ButtonEntry>& entries,
                                const imagekit::ImageList& images, const Picture& extraCells) {
  const int buttons = CountButtons(entries);
  if (buttons == 0) return {};
  const int width = images.CellWidth();
  Picture strip(buttons * width + extraCells.Width(), images.CellHeight(), 24);
  // PasteWithAlpha writes into the target's alpha rows, so the plane must exist before the first
  // paste.
  strip.EnableAlpha();
  int cell = 0;
  for (const ButtonEntry& entry : entries) {
    if (!entry.IsButton()) continue;
    // An index of -1 (no picture) gives a transparent cell.
    PasteWithAlpha(strip, cell++ * width, images.DrawWithAlpha(entry.ImageIndex));
  }
  PasteWithAlpha(strip, buttons * width, extraCells);
  return strip;
}

Picture ComposeStrip(const std::vector<ButtonEntry>& entries, const imagekit::ImageList& images,
                     imagekit::Rgb background, const Picture& extraCells) {
  Picture strip = ComposeTransparentStrip(entries, images, extraCells);
  if (strip.IsEmpty()) return strip;
  return imagekit::ConvertTo24(std::move(strip), background);
}

}  // namespace morvane
