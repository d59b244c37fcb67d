/*
 * Encodes a Picture as PNG in memory through libpng and optionally saves the result to a file.
 * EncodePng first lets PrepareRows lay out the pixels and palette in a PngWriteJob, then Run
 * describes the image to libpng, which hands the encoded bytes to WriteData. An empty byte vector
 * stands for failure throughout, and SavePng relies on that.
 */
#include "imagekit/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "imagekit/file_bytes.h"

namespace morvane::imagekit {
namespace {

// Owns the data of one encoding. The rows point into pixels, which must therefore keep its size
// once they are set.
struct PngWriteJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> pixels;  // the rows as libpng takes them, top row first
  std::vector<png_bytep> rows;
  std::vector<png_color> palette;

  ~PngWriteJob() { png_destroy_write_struct(&png, &info); }
};

void WriteData(png_structp png, png_bytep data, png_size_t length) {
  auto* job = static_cast<PngWriteJob*>(png_get_io_ptr(png));
  job->out.insert(job->out.end(), data, data + length);
}

// Nothing to flush, as the output collects in memory.
void Flush(png_structp) {}
[[noreturn]] void OnError(png_structp png, png_const_charp) {
  std::longjmp(png_jmpbuf(png), 1);
}
void OnWarning(png_structp, png_const_charp) {}

// Decides both the row layout in PrepareRows and the colour type in Run. The two must agree, or
// libpng would read the rows with the wrong pixel size. An indexed picture with alpha counts as
// true colour and is written as RGBA.
bool AsPalette(const Picture& picture) {
  return picture.IsIndexed() && !picture.HasAlpha();
}

// Palette pictures keep their packed DIB rows; others are spelled out as RGB or RGBA.
void PrepareRows(const Picture& picture, PngWriteJob& job) {
  const int channels = AsPalette(picture) ? 0 : picture.HasAlpha() ? 4 : 3;
  // A stride may be longer than the pixels need; libpng reads only the bytes that width and depth
  // call for, so padding at the end of a row is not written.
  const std::size_t rowBytes = channels == 0 ? static_cast<std::size_t>(picture.Stride())
                                             : static_cast<std::size_t>(picture.Width()) * channels;
  job.pixels.resize(rowBytes * static_cast<std::size_t>(picture.Height()));
  for (int row = 0; row < picture.Height(); ++row) {
    // Picture rows count from the bottom, so the last one comes first.
    const int y = picture.Height() - 1 - row;
    std::uint8_t* out = job.pixels.data() + rowBytes * static_cast<std::size_t>(row);
    if (channels == 0) {
      std::copy_n(picture.Row(y), rowBytes, out);
    }
    for (int x = 0; channels != 0 && x < picture.Width(); ++x, out += channels) {
      const Rgb c = picture.PixelColour(x, y);
      out[0] = c.r;
      out[1] = c.g;
      out[2] = c.b;
      if (channels == 4) {
        out[3] = picture.PixelAlpha(x, y);
      }
    }
    // Computed afresh because the pixel loop has moved out past the row.
    job.rows.push_back(job.pixels.data() + rowBytes * static_cast<std::size_t>(row));
  }
  for (const Rgb& c : picture.ColourTable()) {
    job.palette.push_back(png_color{c.r, c.g, c.b});
  }
}

// libpng reports errors by longjmp into this frame, so it holds no object with a destructor.
bool Run(const Picture& picture, PngWriteJob& job) {
  if (setjmp(png_jmpbuf(job.png))) {
    return false;
  }
  png_set_write_fn(job.png, &job, WriteData, Flush);
  const bool palette = AsPalette(picture);
  const int type = palette              ? PNG_COLOR_TYPE_PALETTE
                   : picture.HasAlpha() ? PNG_COLOR_TYPE_RGBA
                                        : PNG_COLOR_TYPE_RGB;
  // The header and the palette must both be set before png_write_info, which writes them out ahead
  // of the pixel data.
  png_set_IHDR(job.png, job.info, static_cast<png_uint_32>(picture.Width()),
               static_cast<png_uint_32>(picture.Height()), palette ? picture.BitsPerPixel() : 8,
               type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) {
    png_set_PLTE(job.png, job.info, job.palette.data(), static_cast<int>(job.palette.size()));
  }
  png_write_info(job.png, job.info);
  png_write_image(job.png, job.rows.data());
  png_write_end(job.png, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
  PngWriteJob job;
  if (picture.IsEmpty()) {
    return {};
  }
  PrepareRows(picture, job);
  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  // Stays null when the write structure could not be created, so the single test below covers both
  // failures.
  job.info = job.png == nullptr ? nullptr : png_create_info_struct(job.png);
  if (job.info == nullptr || !Run(picture, job)) {
    return {};
  }
  return std::move(job.out);
}

bool SavePng(const Picture& picture, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = EncodePng(picture);
  // A failed encoding stops here, before the file at path is touched.
  return !bytes.empty() && WriteFileBytes(path, bytes);
}

}  // namespace morvane::imagekit
