// What the window's thread does once a library fill has ended: drawing its items in the library
// window and its rows in the library list, and narrowing them with a filter. This is the time the
// window cannot answer; the pictures themselves are read on other threads (library_bench).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/library_browser_view.h"
#include "app/library_list_view.h"
#include "library/library_browser.h"
#include "library/library_rows.h"

namespace morvane::bench {
namespace {

std::string Name(int i) {
  return "icon" + std::to_string(i) + ".png";
}

std::vector<BrowserItem> WindowItems(int count) {
  const imagekit::Picture icon = FolderPicture(32, 32);
  const imagekit::Picture small = FolderPicture(kSmallIconSize, kSmallIconSize);
  std::vector<BrowserItem> items;
  for (int i = 0; i < count; ++i) {
    items.push_back(
        BrowserItem{Name(i), BrowserItemKind::Picture, icon, small, kFolderMaskColour, 32, 32});
  }
  return items;
}

void DrawWindowItems(benchmark::State& state) {
  const std::vector<BrowserItem> items = WindowItems(static_cast<int>(state.range(0)));
  LibraryBrowserView view;
  view.resize(600, 400);
  view.show();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<BrowserItem> copy = items;
    state.ResumeTiming();
    view.DrawItems(std::move(copy), 32);
    QApplication::processEvents();  // lays out and paints the items in view
  }
}

void FilterWindowItems(benchmark::State& state) {
  LibraryBrowserView view;
  view.DrawItems(WindowItems(static_cast<int>(state.range(0))), 32);
  view.resize(600, 400);
  view.show();
  bool narrow = false;
  for (auto _ : state) {
    view.SetFilter((narrow = !narrow) ? "icon1" : "");
    QApplication::processEvents();
  }
}

struct ListRows {
  explicit ListRows(int count) {
    const imagekit::Picture small = FolderPicture(16, 16);
    std::vector<LibraryItem> items;
    for (int i = 0; i < count; ++i) {
      items.push_back({Name(i), thumbnails.AddMasked(small, kFolderMaskColour)});
    }
    rows.Assign(std::move(items));
  }
  imagekit::ImageList thumbnails{16, 16};
  LibraryRows rows;
};

void DrawListRows(benchmark::State& state) {
  ListRows list(static_cast<int>(state.range(0)));
  LibraryListView view;
  view.resize(150, 600);
  view.show();
  for (auto _ : state) {
    list.rows.Assign(std::vector<LibraryItem>(list.rows.Items()));  // a new fill's rows
    view.DrawRows(list.rows, list.thumbnails);
    QApplication::processEvents();
  }
}

void FilterListRows(benchmark::State& state) {
  ListRows list(static_cast<int>(state.range(0)));
  LibraryListView view;
  view.resize(150, 600);
  view.show();
  bool narrow = false;
  for (auto _ : state) {
    list.rows.SetFilter((narrow = !narrow) ? "icon1" : "");
    view.DrawRows(list.rows, list.thumbnails);
    QApplication::processEvents();
  }
}

BENCHMARK(DrawWindowItems)->ArgName("items")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterWindowItems)->ArgName("items")->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawListRows)->ArgName("rows")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterListRows)->ArgName("rows")->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane::bench
