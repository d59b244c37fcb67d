// Filling the library list and the library window from a folder of PNG icons, against decoding
// the same files with libpng alone. The folder is $MORVANE_BENCH_ICONS (scripts/bench.sh gives
// its 2,000 icons) or 2,000 icons of our own. A fill with a fresh cache reads every file; a
// refill with the cache of the fill before reads none.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/durable_file.h"
#include "base/paths.h"
#include "bench_inputs.h"
#include "library/library_browser.h"
#include "library/library_list_fill.h"

namespace morvane::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kIcons = 2000;

class IconFolder {
 public:
  IconFolder() {
    if (const char* given = std::getenv("MORVANE_BENCH_ICONS")) {
      m_folder = FolderPath(given);
      return;
    }
    m_made = fs::path(MakeUniqueTempFolder("morvane-bench-")).parent_path();
    WriteIconFolder(m_made, kIcons);
    m_folder = FolderPath(m_made.string());
  }
  ~IconFolder() {
    std::error_code ec;
    if (!m_made.empty()) fs::remove_all(m_made, ec);
  }
  const std::string& Folder() const { return m_folder; }

 private:
  fs::path m_made;
  std::string m_folder;
};

const std::string& Folder() {
  static const IconFolder folder;
  return folder.Folder();
}

std::vector<fs::path> Files() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(Folder())) files.push_back(entry.path());
  return files;
}

// What any program must do at least: read each file and let libpng decode it.
bool DecodeWithLibpng(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

void BareDecode(benchmark::State& state) {
  const std::vector<fs::path> files = Files();
  for (auto _ : state) {
    int decoded = 0;
    for (const fs::path& file : files) decoded += DecodeWithLibpng(file);
    benchmark::DoNotOptimize(decoded);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}

void LibraryListFill(benchmark::State& state) {
  for (auto _ : state) {
    ThumbnailCache cache;
    benchmark::DoNotOptimize(FillLibraryList(Folder(), ThumbnailSize{16, 16}, cache));
  }
}

void LibraryListRefill(benchmark::State& state) {
  ThumbnailCache cache;
  FillLibraryList(Folder(), ThumbnailSize{16, 16}, cache);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FillLibraryList(Folder(), ThumbnailSize{16, 16}, cache));
  }
}

void LibraryWindowFill(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  for (auto _ : state) {
    BrowserItemCache cache;
    benchmark::DoNotOptimize(FillLibraryBrowser(Folder(), BrowserOptions{size, size}, cache));
  }
}

BENCHMARK(BareDecode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LibraryListFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LibraryListRefill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LibraryWindowFill)
    ->ArgName("icon")
    ->Arg(32)
    ->Arg(48)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace morvane::bench
