/*
 * Decodes the first picture of a TIFF file from memory through libtiff. Open connects libtiff to a
 * Source by a set of callbacks, so that no file on disk is involved, and silences its messages.
 * DecodeTiff checks the size and then takes one of two paths: palette pictures with two samples a
 * pixel go through ReadPaletteWithAlpha and stay indexed, while the rest are converted by libtiff
 * to 32-bit pixels that FromRaster copies into a 24-bit picture.
 */
#include "imagekit/tiff_decoder.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace morvane::imagekit {
namespace {

// No single allocation of libtiff may exceed what the largest accepted picture needs.
constexpr tmsize_t kMaxAllocation = static_cast<tmsize_t>(kMaxPicturePixels) * 4;

// The handle libtiff passes back to each callback: the bytes and the current position, which Read
// and Seek share. Open hands over its address, so it must outlive the TIFF.
struct Source {
  ByteSpan data;
  toff_t position = 0;
};

// Returns fewer bytes than asked for at the end of the data, which libtiff takes as a short read.
tmsize_t Read(thandle_t handle, void* out, tmsize_t length) {
  auto* source = static_cast<Source*>(handle);
  // Seek may put the position past the end; the min keeps this unsigned subtraction from wrapping
  // and gives 0 bytes left.
  const toff_t left = source->data.size() - std::min<toff_t>(source->position, source->data.size());
  const auto count = static_cast<std::size_t>(std::min<toff_t>(static_cast<toff_t>(length), left));
  std::memcpy(out, source->data.data() + source->position, count);
  source->position += count;
  return static_cast<tmsize_t>(count);
}

// The file is opened for reading only; libtiff requires the callback all the same.
tmsize_t Write(thandle_t, void*, tmsize_t) {
  return 0;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence) {
  auto* source = static_cast<Source*>(handle);
  const toff_t base = whence == SEEK_CUR   ? source->position
                      : whence == SEEK_END ? source->data.size()
                                           : 0;
  // The offset is unsigned, so a negative step arrives as a huge value and the sum wraps round to
  // the right position.
  source->position = base + offset;
  return source->position;
}

// Nothing to release: the bytes belong to the caller of DecodeTiff.
int Close(thandle_t) {
  return 0;
}
toff_t Size(thandle_t handle) {
  return static_cast<Source*>(handle)->data.size();
}
// Zero tells libtiff that mapping is not available, so it fetches its data through Read and Seek.
int Map(thandle_t, void**, toff_t*) {
  return 0;
}
void Unmap(thandle_t, void*, toff_t) {}
// A nonzero result marks the message as handled, which keeps libtiff from passing it on to its
// global handler.
int Quiet(TIFF*, void*, const char*, const char*, va_list) {
  return 1;
}

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
struct OptionsFree {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

// The options are needed only during the open call and are freed on return. The result is null
// when libtiff refuses the file; otherwise the caller must close it.
TIFF* Open(Source& source) {
  const std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxAllocation);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Quiet, nullptr);
  // In the mode, r is for reading and m turns memory mapping off.
  return TIFFClientOpenExt("memory", "rm", &source, Read, Write, Seek, Close, Size, Map, Unmap,
                           options.get());
}

// libtiff gives alpha premultiplied; pictures hold it straight.
std::uint8_t Unpremultiply(std::uint32_t value, std::uint32_t alpha) {
  // Half of alpha is added to round to nearest: value 64 at alpha 128 gives (16320 + 64) / 128 =
  // 128. The min holds a value larger than its alpha to 255, and alpha 0 is answered before the
  // division.
  return static_cast<std::uint8_t>(
      alpha == 0 ? 0 : std::min<std::uint32_t>(255, (value * 255 + alpha / 2) / alpha));
}

// The raster starts at the bottom-left, as pictures do, so both are walked in the same order
// without a flip.
Picture FromRaster(const std::vector<std::uint32_t>& raster, int width, int height, bool alpha) {
  Picture picture(width, height, 24);
  if (alpha) {
    picture.EnableAlpha();
  }
  const std::uint32_t* p = raster.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, ++p) {
      // With alpha 255 Unpremultiply returns its value unchanged, so pictures without alpha take
      // the same path.
      const std::uint32_t a = alpha ? TIFFGetA(*p) : 255;
      picture.SetPixelColour(x, y,
                             Rgb{Unpremultiply(TIFFGetR(*p), a), Unpremultiply(TIFFGetG(*p), a),
                                 Unpremultiply(TIFFGetB(*p), a)});
      if (alpha) {
        picture.AlphaRow(y)[x] = static_cast<std::uint8_t>(a);
      }
    }
  }
  return picture;
}

// Only for tags whose value is a single 16-bit number, since libtiff writes through the pointer by
// the tag's own type. A tag with neither value nor default gives 0.
std::uint16_t Field16(TIFF* tiff, ttag_t tag) {
  std::uint16_t value = 0;
  TIFFGetFieldDefaulted(tiff, tag, &value);
  return value;
}

// libtiff's RGBA interface refuses palette pictures with an alpha sample, so they are read row
// by row: index, then alpha, each of the same bit count.
std::optional<Picture> ReadPaletteWithAlpha(TIFF* tiff, int width, int height) {
  const int bits = Field16(tiff, TIFFTAG_BITSPERSAMPLE);
  std::uint16_t* red = nullptr;
  std::uint16_t* green = nullptr;
  std::uint16_t* blue = nullptr;
  const tmsize_t lineSize = TIFFScanlineSize(tiff);
  // These checks guard the loops below: both samples interleaved in one line, a bit count
  // PackedSample is used with here, a colour map, and a line long enough. Five pixels of 4 bits
  // need (5 * 2 * 4 + 7) / 8 = 5 bytes.
  if (Field16(tiff, TIFFTAG_SAMPLESPERPIXEL) != 2 ||
      Field16(tiff, TIFFTAG_PLANARCONFIG) != PLANARCONFIG_CONTIG ||
      (bits != 1 && bits != 2 && bits != 4 && bits != 8) ||
      TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue) != 1 ||
      lineSize < (static_cast<tmsize_t>(width) * 2 * bits + 7) / 8) {
    return std::nullopt;
  }
  // Two-bit pictures are stored at 4 bits; their indices 0 to 3 stay the same and the table has
  // just 4 entries.
  Picture picture(width, height, bits == 2 ? 4 : bits);
  std::vector<Rgb> table;
  // Brings 16-bit map values to 8 bits, rounded: 65535 / 257 is exactly 255.
  const auto scale = [](std::uint16_t v) { return static_cast<std::uint8_t>((v + 128) / 257); };
  for (int i = 0; i < 1 << bits; ++i) {
    table.push_back(Rgb{scale(red[i]), scale(green[i]), scale(blue[i])});
  }
  picture.SetColourTable(table);
  picture.EnableAlpha();
  std::vector<std::uint8_t> line(static_cast<std::size_t>(lineSize));
  // The largest sample value, used to stretch alpha to 0..255: at 4 bits a sample of 8 becomes 8 *
  // 255 / 15 = 136.
  const int maximum = (1 << bits) - 1;
  for (int row = 0; row < height; ++row) {
    if (TIFFReadScanline(tiff, line.data(), static_cast<std::uint32_t>(row), 0) != 1) {
      return std::nullopt;
    }
    // Scanlines are read in file order and stored from the top of the picture down, as y counts
    // from the bottom.
    const int y = height - 1 - row;
    for (int x = 0; x < width; ++x) {
      const auto sample = static_cast<std::size_t>(2 * x);
      picture.SetPixelIndex(x, y, PackedSample(line.data(), sample, bits));
      picture.AlphaRow(y)[x] =
          static_cast<std::uint8_t>(PackedSample(line.data(), sample + 1, bits) * 255 / maximum);
    }
  }
  return picture;
}

}  // namespace

std::optional<Picture> DecodeTiff(ByteSpan file) {
  // Declared before the TIFF so that it is destroyed after it; closing may still call back with
  // this handle.
  Source source{file};
  const std::unique_ptr<TIFF, TiffCloser> tiff(Open(source));
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // The size has to be accepted before the raster is allocated from it, and before the casts to
  // int.
  if (!tiff || TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) != 1 ||
      TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) != 1 ||
      !IsAcceptableSize(width, height)) {
    return std::nullopt;
  }
  if (Field16(tiff.get(), TIFFTAG_PHOTOMETRIC) == PHOTOMETRIC_PALETTE &&
      Field16(tiff.get(), TIFFTAG_SAMPLESPERPIXEL) == 2) {
    return ReadPaletteWithAlpha(tiff.get(), static_cast<int>(width), static_cast<int>(height));
  }
  std::uint16_t extraCount = 0;
  std::uint16_t* extraTypes = nullptr;
  // The array stays libtiff's own; only the count matters here, as any extra sample is taken for
  // alpha.
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes);
  std::vector<std::uint32_t> raster(static_cast<std::size_t>(width) * height);
  // The last argument, 0, lets libtiff carry on past a read error and convert what it can. Asking
  // for the bottom-left origin gives the row order FromRaster expects.
  if (TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_BOTLEFT, 0) !=
      1) {
    return std::nullopt;
  }
  return FromRaster(raster, static_cast<int>(width), static_cast<int>(height), extraCount > 0);
}

}  // namespace morvane::imagekit
