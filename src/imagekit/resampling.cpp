/*
 * Scales pictures in three ways: by picking the nearest pixel, by a bicubic filter and by a
 * sharper Lanczos filter. Nearest sampling copies stored pixels and so keeps the depth and colour
 * table. The two filters first work out, for each axis, which source pixels feed each target pixel
 * and with what weights (Taps). Resample then applies these to floating-point samples, first along
 * the rows and then along the columns, and rounds only at the end, into a 24-bit picture. The
 * public functions turn away empty pictures and sizes that are not positive, so the helpers may
 * divide by the sizes.
 */
#include "imagekit/resampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace morvane::imagekit {
namespace {

// Source coordinate of each target coordinate for nearest-pixel sampling.
std::vector<int> NearestSources(int sourceSize, int targetSize) {
  const float factor = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
  std::vector<int> sources(static_cast<std::size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) {
    // Truncation picks the source pixel: from 4 to 8 pixels the factor is 0.5 and the sources are
    // 0, 0, 1, 1, 2, 2, 3, 3. The minimum guards against a float product that rounds up to
    // sourceSize.
    sources[static_cast<std::size_t>(i)] =
        std::min(static_cast<int>(static_cast<float>(i) * factor), sourceSize - 1);
  }
  return sources;
}

// Catmull-Rom cubic.
double Cubic(double t) {
  // The curve is 1 at 0 and 0 at 1 and 2, so a target that falls exactly on a source pixel keeps
  // its value when enlarging. Halfway between two pixels the four weights are -0.0625, 0.5625,
  // 0.5625 and -0.0625, which add up to 1.
  t = std::abs(t);
  if (t < 1.0) {
    return (1.5 * t - 2.5) * t * t + 1.0;
  }
  if (t < 2.0) {
    return ((-0.5 * t + 2.5) * t - 4.0) * t + 2.0;
  }
  return 0.0;
}
constexpr double kCubicRadius = 2.0;

// Lanczos, three lobes.
constexpr double kLanczosRadius = 3.0;
double Lanczos(double t) {
  t = std::abs(t);
  // The formula below would divide zero by zero here; 1 is its limit.
  if (t == 0.0) return 1.0;
  if (t >= kLanczosRadius) return 0.0;
  const double x = std::numbers::pi * t;
  return kLanczosRadius * std::sin(x) * std::sin(x / kLanczosRadius) / (x * x);
}

struct Tap {
  int source;
  double weight;
};
using Taps = std::vector<std::vector<Tap>>;

// Per target coordinate the source coordinates and weights; the kernel is widened by the
// shrink factor so that every source pixel contributes.
Taps FilterTaps(int sourceSize, int targetSize, double (*kernel)(double), double radius) {
  const double scale = static_cast<double>(sourceSize) / targetSize;
  // Enlarging leaves the kernel at its own width; only shrinking stretches it.
  const double widen = std::max(scale, 1.0);
  const double support = radius * widen;
  Taps taps(static_cast<std::size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) {
    // Pixel centres lie at half positions, hence the two halves. Shrinking 8 to 4 gives target 0
    // the centre 0.5 * 2 - 0.5 = 0.5, midway between sources 0 and 1. With the bicubic radius the
    // support is 4, so j runs from -3 to 4.
    const double centre = (i + 0.5) * scale - 0.5;
    const int first = static_cast<int>(std::ceil(centre - support));
    const int last = static_cast<int>(std::floor(centre + support));
    std::vector<Tap>& list = taps[static_cast<std::size_t>(i)];
    double total = 0.0;
    for (int j = first; j <= last; ++j) {
      const double weight = kernel((j - centre) / widen);
      if (weight != 0.0) {
        // Positions beyond an edge reuse the edge pixel, so one source can appear in several taps
        // whose weights add up.
        list.push_back(Tap{std::clamp(j, 0, sourceSize - 1), weight});
        total += weight;
      }
    }
    // Makes the weights add up to 1, so that an even area keeps its value. Without this a kernel
    // widened for shrinking by 2 would roughly double the brightness.
    for (Tap& tap : list) {
      tap.weight /= total;
    }
  }
  return taps;
}

// A whole multiple (or the same size) repeats each source pixel; any other size is filtered.
Taps SharpTaps(int sourceSize, int targetSize) {
  // From 4 to 12 pixels the factor is 3 and the sources run 0, 0, 0, 1, 1, 1 and so on. When
  // shrinking, the remainder is targetSize itself, never 0, so the filter is used.
  if (targetSize % sourceSize != 0) {
    return FilterTaps(sourceSize, targetSize, Lanczos, kLanczosRadius);
  }
  const int factor = targetSize / sourceSize;
  Taps taps(static_cast<std::size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) taps[static_cast<std::size_t>(i)] = {Tap{i / factor, 1.0}};
  return taps;
}

constexpr int kChannels = 4;  // red, green, blue, alpha
using Samples = std::vector<double>;

// With weighAlpha the colours are premultiplied by their opacity, so that a transparent pixel's
// colour counts for nothing.
Samples ReadSamples(const Picture& picture, bool weighAlpha) {
  // Pixel (x, y) starts at (y * width + x) * kChannels, bottom row first; Convolve relies on this
  // layout.
  Samples samples(static_cast<std::size_t>(picture.Width()) * picture.Height() * kChannels);
  std::size_t i = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.PixelColour(x, y);
      const double alpha = picture.PixelAlpha(x, y);
      const double weight = weighAlpha ? alpha / 255.0 : 1.0;
      samples[i++] = c.r * weight;
      samples[i++] = c.g * weight;
      samples[i++] = c.b * weight;
      // Alpha itself is stored unweighted, as Resample needs it to undo the weighting.
      samples[i++] = alpha;
    }
  }
  return samples;
}

// Resamples along one axis: `lines` lines, stepping `inStep` / `outStep` pixels within a
// line and `inLineStep` / `outLineStep` pixels from one line to the next.
Samples Convolve(const Samples& input, const Taps& taps, int lines, std::size_t inStep,
                 std::size_t inLineStep, std::size_t outStep, std::size_t outLineStep) {
  Samples output(taps.size() * static_cast<std::size_t>(lines) * kChannels);
  for (int line = 0; line < lines; ++line) {
    for (std::size_t i = 0; i < taps.size(); ++i) {
      std::array<double, kChannels> sum{};
      for (const Tap& tap : taps[i]) {
        // Steps count pixels, not samples, so the same code walks rows or columns depending on the
        // steps passed in.
        const std::size_t at = (line * inLineStep + tap.source * inStep) * kChannels;
        for (int c = 0; c < kChannels; ++c) {
          sum[static_cast<std::size_t>(c)] += input[at + static_cast<std::size_t>(c)] * tap.weight;
        }
      }
      const std::size_t to = (line * outLineStep + i * outStep) * kChannels;
      std::copy(sum.begin(), sum.end(), output.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  return output;
}

std::uint8_t ToByte(double value) {
  // The filters have negative weights, so sums can leave the byte range near strong edges: 260.3
  // becomes 255 and -4.2 becomes 0.
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// The picture at width x height through the taps of each axis, 24 bits; weighAlpha as for
// ReadSamples, undone when the pixels are written.
Picture Resample(const Picture& picture, int width, int height, const Taps& across,
                 const Taps& down, bool weighAlpha) {
  const auto sourceWidth = static_cast<std::size_t>(picture.Width());
  const auto targetWidth = static_cast<std::size_t>(width);
  // The first pass changes the width only: 4 x 2 scaled to 8 x 6 becomes 8 x 2 here and reaches 8
  // x 6 in the next pass.
  const Samples rows = Convolve(ReadSamples(picture, weighAlpha), across, picture.Height(), 1,
                                sourceWidth, 1, targetWidth);
  // Here a line is a column: the next pixel within it is targetWidth away, and the next column is
  // 1 away.
  const Samples done = Convolve(rows, down, width, targetWidth, 1, targetWidth, 1);
  Picture result(width, height, 24);
  if (picture.HasAlpha()) {
    result.EnableAlpha();
  }
  std::size_t i = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, i += kChannels) {
      const std::uint8_t alpha = ToByte(done[i + 3]);
      // Divides by the unrounded alpha. An opaque red of 200 mixed equally with a fully
      // transparent pixel gives red 100 and alpha 127.5, and 100 * 255 / 127.5 is 200 again. Where
      // alpha rounds to 0 the colour becomes black, which also avoids dividing by zero.
      const double unweigh = !weighAlpha ? 1.0 : alpha == 0 ? 0.0 : 255.0 / done[i + 3];
      result.SetPixelColour(x, y,
                            Rgb{ToByte(done[i] * unweigh), ToByte(done[i + 1] * unweigh),
                                ToByte(done[i + 2] * unweigh)});
      if (picture.HasAlpha()) {
        result.AlphaRow(y)[x] = alpha;
      }
    }
  }
  return result;
}

}  // namespace

Picture ResampleNearest(const Picture& picture, int width, int height) {
  if (picture.IsEmpty() || width <= 0 || height <= 0) {
    return Picture();
  }
  Picture result(width, height, picture.BitsPerPixel());
  result.SetColourTable(picture.ColourTable());
  if (picture.HasAlpha()) {
    result.EnableAlpha();
  }
  // Worked out once for each axis, so the pixel loop only looks positions up.
  const std::vector<int> columns = NearestSources(picture.Width(), width);
  const std::vector<int> rows = NearestSources(picture.Height(), height);
  for (int y = 0; y < height; ++y) {
    const int sy = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      const int sx = columns[static_cast<std::size_t>(x)];
      if (picture.IsIndexed()) {
        // Indices are copied as they are, which is exact because the result has the same colour
        // table.
        result.SetPixelIndex(x, y, picture.PixelIndex(sx, sy));
      } else {
        std::copy_n(picture.Row(sy) + 3 * sx, 3, result.Row(y) + 3 * x);
      }
      if (picture.HasAlpha()) {
        result.AlphaRow(y)[x] = picture.AlphaRow(sy)[sx];
      }
    }
  }
  return result;
}

Picture ResampleBicubic(const Picture& picture, int width, int height) {
  if (picture.IsEmpty() || width <= 0 || height <= 0) {
    return Picture();
  }
  // Colours and alpha are filtered independently of each other here, unlike in ResampleSharp.
  return Resample(picture, width, height, FilterTaps(picture.Width(), width, Cubic, kCubicRadius),
                  FilterTaps(picture.Height(), height, Cubic, kCubicRadius), false);
}

Picture ResampleSharp(const Picture& picture, int width, int height) {
  if (picture.IsEmpty() || width <= 0 || height <= 0) {
    return Picture();
  }
  // Each axis chooses for itself: doubling the width while changing the height by an uneven factor
  // repeats columns but filters rows.
  return Resample(picture, width, height, SharpTaps(picture.Width(), width),
                  SharpTaps(picture.Height(), height), true);
}

}  // namespace morvane::imagekit
