/*
 * Turns a PngImage into PNG bytes with libpng. EncodePng owns the libpng structures, the row
 * pointers and the output; Encode does the calls that can fail, and Write collects the bytes. A
 * libpng error jumps back into Encode, which returns false, and EncodePng then throws.
 */
#include "png_encoder.h"

#include <png.h>

#include <csetjmp>
#include <stdexcept>

namespace morvane::imagekit::testing {
namespace {

// The io pointer is the output vector that Encode registered.
void Write(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Needed although it does nothing: given a null flush function, libpng would use its own, which
// treats the io pointer as a FILE.
void Flush(png_structp) {}

bool Encode(png_structp png, png_infop info, const PngImage& image, std::vector<png_bytep>& rows,
            std::vector<std::uint8_t>& out) {
  // libpng reports errors with longjmp to this point, so it has to be set before the first call
  // that can fail.
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_set_write_fn(png, &out, Write, Flush);
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);  // any size the format allows
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), image.bitDepth, image.colourType,
               image.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  // The bound skips an incomplete entry at the end.
  for (std::size_t i = 0; i + 2 < image.palette.size(); i += 3) {
    palette.push_back(png_color{image.palette[i], image.palette[i + 1], image.palette[i + 2]});
  }
  if (!palette.empty()) {
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  if (!image.transparency.empty()) {
    if (image.colourType == PNG_COLOR_TYPE_PALETTE) {
      png_set_tRNS(png, info, image.transparency.data(),
                   static_cast<int>(image.transparency.size()), nullptr);
    } else {
      png_color_16 colour{};
      // Two bytes, high byte first: {0, 5} gives level 5.
      colour.gray = static_cast<png_uint_16>(image.transparency[0] << 8 | image.transparency[1]);
      png_set_tRNS(png, info, nullptr, 0, &colour);
    }
  }
  // This writes the chunks that come before the pixels, so palette and transparency have to be set
  // by now.
  png_write_info(png, info);
  // It also makes the passes of an interlaced image. It reads one row pointer for each line of the
  // height, so rows must hold that many.
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const PngImage& image) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows;
  for (const auto& row : image.rows) {
    rows.push_back(const_cast<png_bytep>(row.data()));
  }
  std::vector<std::uint8_t> out;
  const bool ok = Encode(png, info, image, rows, out);
  // The structures are released before the throw below, so neither outcome leaks them.
  png_destroy_write_struct(&png, &info);
  if (!ok) {
    throw std::runtime_error("libpng could not write the test image");
  }
  return out;
}

}  // namespace morvane::imagekit::testing
