/*
 * Scales pictures in two ways. ResampleNearest looks up one source pixel for each target pixel and
 * so keeps depth, colour table and alpha. ResampleBicubic converts the picture to floating-point
 * samples, filters them along the rows and then along the columns with weights from CubicTaps, and
 * rounds only at the end. Both return an empty picture for an empty source or a target size that
 * is not positive, which also keeps the size ratios from dividing by zero.
 */
#include "imagekit/resampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace morvane::imagekit {
namespace {

// Source coordinate of each target coordinate for nearest-pixel sampling.
std::vector<int> NearestSources(int sourceSize, int targetSize) {
  // Going from 4 to 8 pixels gives factor 0.5 and sources 0, 0, 1, 1, 2, 2, 3, 3; going from 5 to
  // 2 gives 0 and 2. The minimum below keeps float rounding from reaching past the last pixel.
  const float factor = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
  std::vector<int> sources(static_cast<std::size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) {
    sources[static_cast<std::size_t>(i)] =
        std::min(static_cast<int>(static_cast<float>(i) * factor), sourceSize - 1);
  }
  return sources;
}

// Catmull-Rom cubic.
double Cubic(double t) {
  // The curve is symmetric. It is 1 at 0, 0.5625 at 0.5, 0 at 1, -0.0625 at 1.5 and 0 from 2 on.
  // The negative part can push a filtered sum below 0 or above 255.
  t = std::abs(t);
  if (t < 1.0) {
    return (1.5 * t - 2.5) * t * t + 1.0;
  }
  if (t < 2.0) {
    return ((-0.5 * t + 2.5) * t - 4.0) * t + 2.0;
  }
  return 0.0;
}

struct Tap {
  int source;
  double weight;
};

// Per target coordinate the source coordinates and weights; the kernel is widened by the
// shrink factor so that every source pixel contributes.
std::vector<std::vector<Tap>> CubicTaps(int sourceSize, int targetSize) {
  const double scale = static_cast<double>(sourceSize) / targetSize;
  const double widen = std::max(scale, 1.0);
  const double support = 2.0 * widen;
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) {
    // Pixel centres lie at half positions, hence the two halves. Shrinking 4 to 2 gives scale 2
    // and support 4; target 0 is centred at 0.5, between sources 0 and 1, and j runs from -3 to 4.
    const double centre = (i + 0.5) * scale - 0.5;
    const int first = static_cast<int>(std::ceil(centre - support));
    const int last = static_cast<int>(std::floor(centre + support));
    std::vector<Tap>& list = taps[static_cast<std::size_t>(i)];
    double total = 0.0;
    for (int j = first; j <= last; ++j) {
      const double weight = Cubic((j - centre) / widen);
      // At equal sizes the centre is i itself and only j = i has a weight, so that axis comes
      // through unchanged.
      if (weight != 0.0) {
        // Positions beyond the edge repeat the edge pixel, so one source may appear in several
        // taps.
        list.push_back(Tap{std::clamp(j, 0, sourceSize - 1), weight});
        total += weight;
      }
    }
    // Makes the weights add up to 1, so an area of one colour keeps it. When shrinking 4 to 2, the
    // raw weights add up to 2.
    for (Tap& tap : list) {
      tap.weight /= total;
    }
  }
  return taps;
}

constexpr int kChannels = 4;  // red, green, blue, alpha
using Samples = std::vector<double>;

// Pixel (x, y) starts at sample (y * width + x) * kChannels, the layout Convolve's steps are based
// on.
Samples ReadSamples(const Picture& picture) {
  Samples samples(static_cast<std::size_t>(picture.Width()) * picture.Height() * kChannels);
  std::size_t i = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.PixelColour(x, y);
      samples[i++] = c.r;
      samples[i++] = c.g;
      samples[i++] = c.b;
      samples[i++] = picture.PixelAlpha(x, y);
    }
  }
  return samples;
}

// Resamples along one axis: `lines` lines, stepping `inStep` / `outStep` pixels within a
// line and `inLineStep` / `outLineStep` pixels from one line to the next.
Samples Convolve(const Samples& input, const std::vector<std::vector<Tap>>& taps, int lines,
                 std::size_t inStep, std::size_t inLineStep, std::size_t outStep,
                 std::size_t outLineStep) {
  Samples output(taps.size() * static_cast<std::size_t>(lines) * kChannels);
  for (int line = 0; line < lines; ++line) {
    for (std::size_t i = 0; i < taps.size(); ++i) {
      std::array<double, kChannels> sum{};
      for (const Tap& tap : taps[i]) {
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

// Clamping is needed because of the cubic's negative weights: -4.2 becomes 0 and 260 becomes 255
// instead of wrapping round.
std::uint8_t ToByte(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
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
  const std::vector<int> columns = NearestSources(picture.Width(), width);
  const std::vector<int> rows = NearestSources(picture.Height(), height);
  for (int y = 0; y < height; ++y) {
    const int sy = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      const int sx = columns[static_cast<std::size_t>(x)];
      if (picture.IsIndexed()) {
        result.SetPixelIndex(x, y, picture.PixelIndex(sx, sy));
      } else {
        // A picture that is not indexed is handled as 3 bytes a pixel, copied raw in their stored
        // order.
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
  const auto sourceWidth = static_cast<std::size_t>(picture.Width());
  const auto targetWidth = static_cast<std::size_t>(width);
  // The first pass changes only the width, so across is width x picture.Height() pixels. Here a
  // line is a row: neighbouring samples are 1 pixel apart and lines a full row apart.
  const Samples across = Convolve(ReadSamples(picture), CubicTaps(picture.Width(), width),
                                  picture.Height(), 1, sourceWidth, 1, targetWidth);
  // Now a line is a column, so the steps swap: targetWidth leads to the next pixel of a column and
  // 1 to the next column.
  const Samples done =
      Convolve(across, CubicTaps(picture.Height(), height), width, targetWidth, 1, targetWidth, 1);
  // Always 24 bits, since blended colours need not be in the source's table.
  Picture result(width, height, 24);
  if (picture.HasAlpha()) {
    result.EnableAlpha();
  }
  std::size_t i = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, i += kChannels) {
      result.SetPixelColour(x, y, Rgb{ToByte(done[i]), ToByte(done[i + 1]), ToByte(done[i + 2])});
      if (picture.HasAlpha()) {
        result.AlphaRow(y)[x] = ToByte(done[i + 3]);
      }
    }
  }
  return result;
}

}  // namespace morvane::imagekit
