/*
 * Decodes a JPEG held in memory through libjpeg, one scan line at a time, into a bottom-up 24-bit
 * picture. DecodeJpeg owns the JpegJob and installs the error callbacks before Run makes the first
 * decoding call. A failure inside libjpeg reaches OnError, which jumps back to the setjmp in Run;
 * the job lives in the caller's frame, so its buffers are still released normally.
 */
#include "imagekit/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

// After <cstdio>: jpeglib.h uses FILE without including it.
#include <jerror.h>
#include <jpeglib.h>

namespace morvane::imagekit {
namespace {

struct JpegJob {
  jpeg_decompress_struct decoder{};
  jpeg_error_mgr errors{};
  std::jmp_buf escape{};
  std::vector<JSAMPLE> row;
  std::optional<Picture> picture;

  // Also runs when Run was never entered: the zeroed decoder has no memory manager, and libjpeg
  // then has nothing to free.
  ~JpegJob() { jpeg_destroy_decompress(&decoder); }
};

[[noreturn]] void OnError(j_common_ptr decoder) {
  std::longjmp(static_cast<JpegJob*>(decoder->client_data)->escape, 1);
}

// Warnings are ignored, except that the data ended before the picture did.
void OnMessage(j_common_ptr decoder, int level) {
  if (level < 0 && decoder->err->msg_code == JWRN_JPEG_EOF) {
    OnError(decoder);
  }
}

// Adobe writes CMYK inverted, as most CMYK JPEG files are.
Rgb FromCmyk(const JSAMPLE* p) {
  // With inverted values 255 means no ink, so multiplying by the inverted black darkens: 200 with
  // black 128 gives 200 * 128 / 255 = 100.
  const auto part = [&](int i) { return static_cast<std::uint8_t>(p[i] * p[3] / 255); };
  return Rgb{part(0), part(1), part(2)};
}

void ReadRows(JpegJob& job) {
  jpeg_decompress_struct& d = job.decoder;
  Picture& picture = *job.picture;
  const bool cmyk = d.out_color_space == JCS_CMYK;
  JSAMPROW rows[1] = {job.row.data()};
  while (d.output_scanline < d.output_height) {
    const int y = picture.Height() - 1 - static_cast<int>(d.output_scanline);
    jpeg_read_scanlines(&d, rows, 1);
    for (int x = 0; x < picture.Width(); ++x) {
      const JSAMPLE* p = job.row.data() + x * d.output_components;
      picture.SetPixelColour(x, y, cmyk ? FromCmyk(p) : Rgb{p[0], p[1], p[2]});
    }
  }
}

// libjpeg reports errors by longjmp into this frame, so it holds no object with a destructor.
bool Run(JpegJob& job, ByteSpan file) {
  if (setjmp(job.escape)) {
    return false;
  }
  jpeg_decompress_struct& d = job.decoder;
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_read_header(&d, TRUE);
  // Refused before the row buffer and the picture are allocated from sizes the file claims.
  if (!IsAcceptableSize(d.image_width, d.image_height)) {
    return false;
  }
  // libjpeg converts YCCK to CMYK but not to RGB, so both four-channel kinds come out as CMYK and
  // FromCmyk does the rest.
  const bool cmyk = d.jpeg_color_space == JCS_CMYK || d.jpeg_color_space == JCS_YCCK;
  d.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&d);
  // The output sizes are settled by jpeg_start_decompress, so the buffers can be sized only after
  // it.
  job.row.resize(static_cast<std::size_t>(d.output_width) * d.output_components);
  job.picture.emplace(static_cast<int>(d.output_width), static_cast<int>(d.output_height), 24);
  ReadRows(job);
  jpeg_finish_decompress(&d);
  return true;
}

}  // namespace

std::optional<Picture> DecodeJpeg(ByteSpan file) {
  JpegJob job;
  job.decoder.err = jpeg_std_error(&job.errors);
  job.errors.error_exit = OnError;
  job.errors.emit_message = OnMessage;
  job.decoder.client_data = &job;
  if (file.size() < 3 || !Run(job, file)) {
    return std::nullopt;
  }
  return std::move(job.picture);
}

}  // namespace morvane::imagekit
