/*
 * Decodes PNG data held in memory through libpng. DecodePng checks the signature and creates the
 * libpng structures, then Run reads the header, sets up the conversions, reads the rows into a
 * buffer and fills the Picture from it. A PngJob carries the state shared by these steps and the
 * read callback. libpng errors jump back to the setjmp in Run, which then reports failure.
 */
#include "imagekit/png_decoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace morvane::imagekit {
namespace {

// Owns what one decode needs. The entries of rows point into buffer, so buffer must not be resized
// once they are set.
struct PngJob {
  ByteSpan data;
  std::size_t position = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<std::uint8_t> buffer;
  std::vector<png_bytep> rows;
  std::optional<Picture> picture;

  // Runs on every way out of DecodePng, also when only one or neither of the structures was
  // created; libpng accepts null pointers here.
  ~PngJob() { png_destroy_read_struct(&png, &info, nullptr); }
};

void ReadData(png_structp png, png_bytep out, png_size_t length) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  // position never exceeds the data size, so the subtraction cannot wrap. png_error does not
  // return: it ends in OnError's jump, so the copy below is not reached with too few bytes.
  if (length > job->data.size() - job->position) {
    png_error(png, "truncated");
  }
  std::memcpy(out, job->data.data() + job->position, length);
  job->position += length;
}

[[noreturn]] void OnError(png_structp png, png_const_charp) {
  std::longjmp(png_jmpbuf(png), 1);
}
void OnWarning(png_structp, png_const_charp) {}

// Depths 1, 4 and 8 pass unchanged.
int IndexedDepth(int bitDepth) {
  return bitDepth == 2 ? 4 : bitDepth;
}

void SetTransformations(png_structp png, png_infop info) {
  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
    png_set_packing(png);  // one byte per index
  } else {
    // Expansion brings grey samples below 8 bits up to 8 and turns tRNS transparency into an alpha
    // channel. With the two calls below, the rows end up as 8-bit RGB or RGBA, the layouts
    // FillTrueColour handles.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
  }
  png_set_interlace_handling(png);
  // Must follow the requests above: it updates info, from which Run then takes the row size and
  // channel count.
  png_read_update_info(png, info);
}

void FillIndexed(PngJob& job) {
  Picture& picture = *job.picture;
  png_colorp palette = nullptr;
  int entries = 0;
  png_get_PLTE(job.png, job.info, &palette, &entries);
  std::vector<Rgb> table;
  for (int i = 0; i < entries; ++i) {
    table.push_back(Rgb{palette[i].red, palette[i].green, palette[i].blue});
  }
  picture.SetColourTable(table);
  png_bytep alphas = nullptr;
  int alphaCount = 0;
  png_get_tRNS(job.png, job.info, &alphas, &alphaCount, nullptr);
  if (alphaCount > 0) {
    picture.EnableAlpha();
  }
  for (int y = 0; y < picture.Height(); ++y) {
    // PNG rows run from the top and Picture rows from the bottom: in a picture 3 rows high, y = 0
    // takes row 2.
    const png_bytep row = job.rows[static_cast<std::size_t>(picture.Height() - 1 - y)];
    for (int x = 0; x < picture.Width(); ++x) {
      picture.SetPixelIndex(x, y, row[x]);
      if (alphaCount > 0) {
        // tRNS may list fewer entries than the palette has. With 2 alphas, index 1 takes its
        // listed value and index 5 becomes opaque.
        picture.AlphaRow(y)[x] = row[x] < alphaCount ? alphas[row[x]] : 255;
      }
    }
  }
}

void FillTrueColour(PngJob& job, int channels) {
  Picture& picture = *job.picture;
  if (channels == 4) {
    picture.EnableAlpha();
  }
  for (int y = 0; y < picture.Height(); ++y) {
    const png_bytep row = job.rows[static_cast<std::size_t>(picture.Height() - 1 - y)];
    for (int x = 0; x < picture.Width(); ++x) {
      const png_bytep p = row + x * channels;
      picture.SetPixelColour(x, y, Rgb{p[0], p[1], p[2]});
      if (channels == 4) {
        picture.AlphaRow(y)[x] = p[3];
      }
    }
  }
}

// libpng reports errors by longjmp into this frame, so it holds no object with a destructor:
// everything lives in the job.
bool Run(PngJob& job) {
  if (setjmp(png_jmpbuf(job.png))) {
    return false;
  }
  png_set_read_fn(job.png, &job, ReadData);
  // libpng's own default refuses rows over a million pixels; the pixel count is checked below.
  const auto limit = static_cast<png_uint_32>(kMaxPicturePixels);
  // Must come before png_read_info, which checks the header's width and height against these
  // limits.
  png_set_user_limits(job.png, limit, limit);
  png_read_info(job.png, job.info);
  const auto width = static_cast<int>(png_get_image_width(job.png, job.info));
  const auto height = static_cast<int>(png_get_image_height(job.png, job.info));
  if (!IsAcceptableSize(width, height)) {
    return false;
  }
  const bool indexed = png_get_color_type(job.png, job.info) == PNG_COLOR_TYPE_PALETTE;
  // Read before SetTransformations, because packing makes libpng report 8 bits afterwards, even
  // for a 1-bit palette.
  const int bitDepth = png_get_bit_depth(job.png, job.info);
  SetTransformations(job.png, job.info);
  // The size of a converted row: ten 16-bit RGB pixels without transparency take 60 bytes in the
  // file but 30 here.
  const std::size_t rowBytes = png_get_rowbytes(job.png, job.info);
  job.buffer.resize(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    job.rows.push_back(job.buffer.data() + rowBytes * static_cast<std::size_t>(y));
  }
  png_read_image(job.png, job.rows.data());
  job.picture.emplace(width, height, indexed ? IndexedDepth(bitDepth) : 24);
  if (indexed) {
    FillIndexed(job);
  } else {
    FillTrueColour(job, png_get_channels(job.png, job.info));
  }
  return true;
}

}  // namespace

bool HasPngSignature(ByteSpan data) {
  return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

std::optional<Picture> DecodePng(ByteSpan file) {
  if (!HasPngSignature(file)) {
    return std::nullopt;
  }
  PngJob job;
  job.data = file;
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (job.png == nullptr) {
    return std::nullopt;
  }
  job.info = png_create_info_struct(job.png);
  if (job.info == nullptr || !Run(job)) {
    return std::nullopt;
  }
  // Moves the picture out before the job is destroyed.
  return std::move(job.picture);
}

}  // namespace morvane::imagekit
