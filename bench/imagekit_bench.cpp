// Decoding and 15 x 15 library thumbnails (decode, 24 bits, nearest-pixel resample) of PNG, BMP
// and JPEG pictures of toolbar-button, icon and photo sizes; and the strip of a toolbar of
// 10,000 buttons of 16 x 15 in 32 bits with alpha: loading, saving and reducing it with its
// exact palette.
#include <benchmark/benchmark.h>
#include <png.h>

#include <map>

#include "imagekit/bmp_writer.h"
#include "imagekit/colour_conversion.h"
#include "imagekit/colour_reduction.h"
#include "imagekit/picture_loading.h"
#include "imagekit/resampling.h"
#include "library_encoders.h"
#include "png_encoder.h"

namespace morvane::imagekit {
namespace {

enum class Format { Png, Bmp, Jpeg };

// Smooth gradients with some texture, like a photo or an anti-aliased icon.
Picture Source(int width, int height) {
  Picture picture(width, height, 24);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Multiplying before dividing matters: x / width alone would be 0 throughout. For a width of
      // 16 the last column gets 15 * 255 / 16 = 239.
      picture.SetPixelColour(x, y,
                             Rgb{static_cast<std::uint8_t>(x * 255 / width),
                                 static_cast<std::uint8_t>(y * 255 / height),
                                 static_cast<std::uint8_t>((x * y) % 251)});
    }
  }
  return picture;
}

std::vector<std::uint8_t> EncodeAsPng(const Picture& picture) {
  testing::PngImage image{
      picture.Width(), picture.Height(), PNG_COLOR_TYPE_RGB, 8, {}, {}, {}, false};
  // Goes from the highest y down, so the picture's row 0 becomes the last of image.rows.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.PixelColour(x, y);
      row.insert(row.end(), {c.r, c.g, c.b});
    }
    image.rows.push_back(std::move(row));
  }
  return testing::EncodePng(image);
}

// Encodes each format and side once and keeps the bytes, so Decode and Thumbnail measure the same
// file. The returned reference stays valid while other files are added, because inserting into a
// std::map moves no elements.
const std::vector<std::uint8_t>& File(Format format, int side) {
  static std::map<std::pair<Format, int>, std::vector<std::uint8_t>> files;
  std::vector<std::uint8_t>& file = files[{format, side}];
  if (file.empty()) {
    const Picture source = Source(side, side);
    switch (format) {
      case Format::Png:
        file = EncodeAsPng(source);
        break;
      case Format::Bmp:
        file = EncodeBmp(source);
        break;
      case Format::Jpeg:
        file = testing::EncodeJpeg(source, 90, false);
        break;
    }
  }
  return file;
}

void Decode(benchmark::State& state, Format format) {
  // Fetched ahead of the loop, which keeps the encoding out of the timing.
  const std::vector<std::uint8_t>& file = File(format, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodePicture(file));
  }
  // Counts encoded bytes, not pixels, so rates of different formats are not directly comparable: a
  // well compressed file shows a lower rate for the same picture.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void Thumbnail(benchmark::State& state, Format format) {
  const std::vector<std::uint8_t>& file = File(format, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::optional<Picture> picture = DecodePicture(file);
    // All three steps are timed, including the decode above, and the target is 15 x 15 whatever
    // the side of the source.
    benchmark::DoNotOptimize(ResampleNearest(ConvertTo24(*picture, Rgb{}), 15, 15));
  }
}

// 16 colours in runs of a few pixels, as toolbar art; every third button transparent.
const Picture& WideStrip() {
  // Built on the first call and shared by the strip benchmarks, which only read it.
  static const Picture strip = [] {
    Picture picture(10'000 * 16, 15, 24);
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        // Levels run from 0 to 240 in steps of 16, and blue is derived from the level, so there
        // are exactly 16 colours. At (100, 2), 33 + 2 leaves 3, giving level 48 and blue 207.
        const auto level = static_cast<std::uint8_t>(((x / 3 + y) % 16) * 16);
        picture.SetPixelColour(x, y, Rgb{level, level, static_cast<std::uint8_t>(255 - level)});
        // Alpha is either 0 or 255, with nothing between. Pixel x = 100 lies in button 6, which is
        // divisible by 3 and so transparent.
        picture.SetPixelAlpha(x, y, x / 16 % 3 == 0 ? 0 : 255);
      }
    }
    return picture;
  }();
  return strip;
}

void DecodeWideStrip(benchmark::State& state) {
  const std::vector<std::uint8_t> file = EncodeBmp32(WideStrip());
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodePicture(file));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void EncodeWideStrip(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(EncodeBmp32(WideStrip()));
  }
}

void ReduceWideStripExactly(benchmark::State& state) {
  // Done once outside the loop, so only finding the palette and applying it are timed.
  const Picture opaque = ConvertTo24(WideStrip(), Rgb{192, 192, 192});
  for (auto _ : state) {
    // The strip's 16 colours and the grey background make at most 17, well within the 256 entries
    // of 8 bits, so an exact palette exists.
    const std::optional<std::vector<Rgb>> palette = ExactPalette(opaque, 8);
    benchmark::DoNotOptimize(ReduceColours(opaque, 8, *palette, false));
  }
}

BENCHMARK(DecodeWideStrip)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeWideStrip)->Unit(benchmark::kMillisecond);
BENCHMARK(ReduceWideStripExactly)->Unit(benchmark::kMillisecond);
// The captured format is passed as the second parameter, while Arg sets the side in pixels that
// range(0) returns. Every new side adds one more cached file per format.
BENCHMARK_CAPTURE(Decode, png, Format::Png)->Arg(16)->Arg(256)->Arg(1024);
BENCHMARK_CAPTURE(Decode, bmp, Format::Bmp)->Arg(16)->Arg(256)->Arg(1024);
BENCHMARK_CAPTURE(Decode, jpeg, Format::Jpeg)->Arg(16)->Arg(256)->Arg(1024);
BENCHMARK_CAPTURE(Thumbnail, png, Format::Png)->Arg(16)->Arg(256)->Arg(1024);
BENCHMARK_CAPTURE(Thumbnail, bmp, Format::Bmp)->Arg(16)->Arg(256)->Arg(1024);
BENCHMARK_CAPTURE(Thumbnail, jpeg, Format::Jpeg)->Arg(16)->Arg(256)->Arg(1024);

}  // namespace
}  // namespace morvane::imagekit
