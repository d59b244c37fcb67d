// Saving a 2048 x 2048 photo-like strip in 16 and 256 colours, as Save does (octree colours,
// error diffusion, BMP bytes), and its two halves apart: finding the colours, and mapping the
// pixels to them.
#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "bitmaps/octree_quantizer.h"
#include "bitmaps/strip_reduction.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/colour_reduction.h"

namespace morvane::bench {
namespace {

constexpr int kSide = 2048;

const imagekit::Picture& Photo() {
  static const imagekit::Picture photo = PhotoPicture(kSide, kSide);
  return photo;
}

int Colours(const benchmark::State& state) {
  return static_cast<int>(state.range(0));
}
int Bits(const benchmark::State& state) {
  return Colours(state) == 256 ? 8 : 4;
}

std::vector<imagekit::Rgb> OctreeColours(const imagekit::Picture& picture, int colours, int bits) {
  CQuantizer quantizer(colours, bits);
  quantizer.ProcessImage(picture);
  return quantizer.ColourTable();
}

void StripSave(benchmark::State& state) {
  const imagekit::Picture& photo = Photo();
  for (auto _ : state) {
    benchmark::DoNotOptimize(imagekit::EncodeBmp(ReduceColours(photo, Colours(state), true)));
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void FindColours(benchmark::State& state) {
  const imagekit::Picture& photo = Photo();
  for (auto _ : state) {
    benchmark::DoNotOptimize(OctreeColours(photo, Colours(state), Bits(state)));
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void MapPixels(benchmark::State& state) {
  const imagekit::Picture& photo = Photo();
  const std::vector<imagekit::Rgb> table = OctreeColours(photo, Colours(state), Bits(state));
  const bool diffuse = state.range(1) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(imagekit::ReduceColours(photo, Bits(state), table, diffuse));
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

BENCHMARK(StripSave)->ArgName("colours")->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(FindColours)->ArgName("colours")->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(MapPixels)
    ->ArgNames({"colours", "diffuse"})
    ->ArgsProduct({{16, 256}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane::bench
