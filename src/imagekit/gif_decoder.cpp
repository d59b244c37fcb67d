/*
 * Decodes the first image of an in-memory GIF with giflib. DecodeGif opens the library on a read
 * callback, walks the records to the first image descriptor, sizes a canvas from screen and frame,
 * and only then reads the pixel lines. The order matters because giflib reads the stream
 * sequentially. A failure at any stage gives no picture, even if some rows were already decoded.
 */
#include "imagekit/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace morvane::imagekit {
namespace {

// The callback's state: giflib carries a pointer to it in UserData, and position advances with
// each read.
struct Source {
  ByteSpan data;
  std::size_t position = 0;
};

int ReadData(GifFileType* gif, GifByteType* out, int length) {
  auto* source = static_cast<Source*>(gif->UserData);
  // Never more than what is left, and 0 for a negative length; a short count tells giflib that the
  // data ended.
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(length, 0)),
                                     source->data.size() - source->position);
  std::memcpy(out, source->data.data() + source->position, count);
  source->position += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifPointer = std::unique_ptr<GifFileType, GifCloser>;

// The transparent index of a graphic control extension, -1 for none.
int TransparentIndex(const GifByteType* block) {
  // block[0] is the length giflib puts before the data, block[1] holds the flags and block[4] the
  // index: 4, 1, 10, 0, 7 gives 7.
  return block[0] >= 4 && (block[1] & 1) != 0 ? block[4] : -1;
}

// Skips extensions up to the first image, remembering its transparent index.
bool FindFirstImage(GifFileType* gif, int& transparent) {
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  while (DGifGetRecordType(gif, &record) == GIF_OK) {
    if (record == IMAGE_DESC_RECORD_TYPE) {
      return DGifGetImageDesc(gif) == GIF_OK;
    }
    if (record != EXTENSION_RECORD_TYPE) {
      return false;
    }
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) {
      return false;
    }
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
      // A later control extension before the image overrides an earlier one, even when it names no
      // transparent index.
      transparent = TransparentIndex(block);
    }
    // The remaining sub-blocks must be read off before the next record type can be.
    while (block != nullptr) {
      if (DGifGetExtensionNext(gif, &block) != GIF_OK) {
        return false;
      }
    }
  }
  return false;
}

// Frame rows in file order: interlaced frames store every 8th row, then the 4th, 2nd and 1st.
std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> order;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) {
      order.push_back(y);
    }
    return order;
  }
  const int starts[] = {0, 4, 2, 1};
  const int steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    // Ten rows come in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    for (int y = starts[pass]; y < height; y += steps[pass]) {
      order.push_back(y);
    }
  }
  return order;
}

std::vector<Rgb> Table(const ColorMapObject* map) {
  std::vector<Rgb> table;
  for (int i = 0; i < map->ColorCount; ++i) {
    table.push_back(Rgb{map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
  }
  return table;
}

// Reads the frame's indices into the canvas; outside the frame stays the background index.
bool ReadFrame(GifFileType* gif, int transparent, Picture& canvas) {
  const GifImageDesc& frame = gif->Image;
  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  for (const int row : RowOrder(frame.Height, frame.Interlace)) {
    if (DGifGetLine(gif, line.data(), frame.Width) != GIF_OK) {
      return false;
    }
    // The file counts rows from the top and the canvas from the bottom, so row 0 of a frame at the
    // top lands in row Height() - 1.
    const int y = canvas.Height() - 1 - (frame.Top + row);
    for (int x = 0; x < frame.Width; ++x) {
      canvas.SetPixelIndex(frame.Left + x, y, line[static_cast<std::size_t>(x)]);
      // A transparent value of -1 equals no pixel value, so every frame pixel then becomes opaque.
      canvas.AlphaRow(y)[frame.Left + x] =
          line[static_cast<std::size_t>(x)] == transparent ? 0 : 255;
    }
  }
  return true;
}

}  // namespace

std::optional<Picture> DecodeGif(ByteSpan file) {
  // Declared before gif so that it is destroyed after it: the handle keeps a pointer to it until
  // closed.
  Source source{file};
  GifPointer gif(DGifOpen(&source, ReadData, nullptr));
  int transparent = -1;
  if (!gif || !FindFirstImage(gif.get(), transparent)) {
    return std::nullopt;
  }
  const GifImageDesc& frame = gif->Image;
  const ColorMapObject* map = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
  // A frame reaching past the screen enlarges the canvas: screen width 10 with a frame 5 wide at 8
  // gives 13. ReadFrame relies on this, as it writes without bounds checks.
  const std::int64_t width =
      std::max<std::int64_t>(gif->SWidth, std::int64_t{frame.Left} + frame.Width);
  const std::int64_t height =
      std::max<std::int64_t>(gif->SHeight, std::int64_t{frame.Top} + frame.Height);
  if (map == nullptr || frame.Left < 0 || frame.Top < 0 || !IsAcceptableSize(width, height)) {
    return std::nullopt;
  }
  Picture canvas(static_cast<int>(width), static_cast<int>(height), 8);
  canvas.SetColourTable(Table(map));
  const bool covered =
      frame.Left == 0 && frame.Top == 0 && frame.Width == width && frame.Height == height;
  // Needed before ReadFrame, which writes an alpha value for each frame pixel.
  canvas.EnableAlpha();
  // Everything is first set to the transparent background; the frame then overwrites its own area,
  // index and alpha alike.
  if (!covered) {
    std::fill(canvas.Bits().begin(), canvas.Bits().end(),
              static_cast<std::uint8_t>(gif->SBackGroundColor));
    for (int y = 0; y < canvas.Height(); ++y) {
      std::fill_n(canvas.AlphaRow(y), canvas.Width(), std::uint8_t{0});
    }
  }
  if (!ReadFrame(gif.get(), transparent, canvas)) {
    return std::nullopt;
  }
  // Here every alpha is 255, so the plane carries no information.
  if (transparent < 0 && covered) {
    canvas.RemoveAlpha();
  }
  return canvas;
}

}  // namespace morvane::imagekit
