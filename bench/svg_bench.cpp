// SVG icons drawn as a toolbar's buttons are: a set of three sizes (16, 24 and 32 pixels) of 100
// buttons each, 300 renderings from the files' bytes through the loader, and one icon at each
// size from 16 to 48. The icons are made here, each one of its own, as icon sets draw them:
// rounded shapes, a gradient, strokes, a translucent overlay.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "imagekit/picture_loading.h"

namespace morvane::imagekit {
namespace {

constexpr int kButtons = 100;

constexpr std::string_view kIcon =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="hsl(HUE,70%,65%)"/><stop offset="1" stop-color="hsl(HUE,70%,35%)"/>
  </linearGradient></defs>
  <rect x="2" y="3" width="20" height="18" rx="3" fill="url(#g)" stroke="#203040"/>
  <path d="M6 16 L11 8 L14 13 L16 10 L19 16 Z" fill="#fff" fill-opacity="0.8"
        transform="rotate(TURN 12 12)"/>
  <circle cx="SPOT" cy="7" r="2.5" fill="#f0c020" stroke="#805000" stroke-width="0.75"/>
  <path d="M4 20 C8 17 16 17 20 20" fill="none" stroke="#000" stroke-opacity="0.3"
        stroke-linecap="round"/>
</svg>)svg";

// kIcon with every HUE, TURN and SPOT made the icon's own.
std::string Icon(int i) {
  std::string text(kIcon);
  for (const auto& [name, value] :
       {std::pair{"HUE", i * 37 % 360}, {"TURN", i * 7 % 90}, {"SPOT", 6 + i % 12}}) {
    const std::string_view key(name);
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
      text.replace(at, key.size(), std::to_string(value));
    }
  }
  return text;
}

const std::vector<std::vector<std::uint8_t>>& Icons() {
  static const std::vector<std::vector<std::uint8_t>> icons = [] {
    std::vector<std::vector<std::uint8_t>> made;
    for (int i = 0; i < kButtons; ++i) {
      const std::string text = Icon(i);
      made.emplace_back(text.begin(), text.end());
    }
    return made;
  }();
  return icons;
}

void RenderSetOfThreeSizes(benchmark::State& state) {
  for (auto _ : state) {
    for (const int side : {16, 24, 32}) {
      for (const std::vector<std::uint8_t>& icon : Icons()) {
        benchmark::DoNotOptimize(DecodePicture(icon, std::nullopt, PixelSize{side, side}));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * 3 * kButtons);
}

void RenderOneIcon(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::vector<std::uint8_t>& icon = Icons().front();
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodePicture(icon, std::nullopt, PixelSize{side, side}));
  }
}

BENCHMARK(RenderSetOfThreeSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderOneIcon)->Arg(16)->Arg(24)->Arg(32)->Arg(48)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane::imagekit
