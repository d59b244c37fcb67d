// Start-up of the main window, from its creation until it is shown and its event loop is first
// idle, with an empty library folder and with one of 20,000 PNG icons (the library list is then
// still being filled in the background). The window runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise; the 20,000 icons are $MORVANE_BENCH_LIBRARY or made here.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/morvane_dlg.h"
#include "base/durable_file.h"
#include "base/paths.h"
#include "base/recent_file_list.h"
#include "base/scripted_ui.h"
#include "base/settings_keys.h"
#include "base/settings_store.h"
#include "bench_inputs.h"
#include "update/update_schedule.h"

namespace morvane::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kLargeLibrary = 20000;

// Folders made for the run, removed when it ends.
class Folders {
 public:
  ~Folders() {
    std::error_code ec;
    for (const fs::path& folder : m_made) fs::remove_all(folder, ec);
  }
  std::string Make() {
    m_made.push_back(fs::path(MakeUniqueTempFolder("morvane-bench-")).parent_path());
    return FolderPath(m_made.back().string());
  }

 private:
  std::vector<fs::path> m_made;
};

Folders& TheFolders() {
  static Folders folders;
  return folders;
}

const std::string& Library(int pictures) {
  static const std::string empty = TheFolders().Make();
  static const std::string large = [] {
    if (const char* given = std::getenv("MORVANE_BENCH_LIBRARY")) return FolderPath(given);
    const std::string folder = TheFolders().Make();
    WriteIconFolder(folder, kLargeLibrary);
    return folder;
  }();
  return pictures == 0 ? empty : large;
}

// A confirmed installation whose update check was done today: start-up shows no dialog.
struct Session {
  explicit Session(const std::string& library) {
    store.WriteInt(settings::kConfig, settings::kVersion,
                   static_cast<int>(settings::kConfirmedVersion));
    store.WriteString(settings::kConfig, settings::kLibraryFolder, library);
    IsAutoCheckDue(store, std::chrono::system_clock::now());
  }
  ScriptedUi ui;
  MemorySettingsStore store;
  RecentFileList recent{4};
  std::string data = TheFolders().Make();
};

void RunUntilIdle() {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
}

void StartUp(benchmark::State& state) {
  const std::string& library = Library(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    Session session(library);
    state.ResumeTiming();
    auto window =
        std::make_unique<CMorvaneDlg>(session.ui, session.store, session.recent, session.data);
    window->OnInitDialog();
    window->show();
    RunUntilIdle();
    state.PauseTiming();
    window.reset();  // ends a fill still under way
    state.ResumeTiming();
  }
}

BENCHMARK(StartUp)
    ->ArgName("pictures")
    ->Arg(0)
    ->Arg(kLargeLibrary)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace morvane::bench
