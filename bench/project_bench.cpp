// Scan (open a script, cut its toolbar's strip into one picture per button) and Generate (write
// the script, the header and the strips back into the project) on generated projects, as the
// command line tool runs them. Each Generate works on a fresh copy of the project, made outside
// the timing, as does the session each run starts with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "base/durable_file.h"
#include "bench_inputs.h"
#include "cli/cli_session.h"
#include "editing/project_merge.h"

namespace morvane::bench {
namespace {

namespace fs = std::filesystem;

// Projects made once per shape, removed when the program ends.
class Projects {
 public:
  ~Projects() {
    std::error_code ec;
    if (!m_root.empty()) fs::remove_all(m_root, ec);
  }

  // The folder of a project of the shape, written on first use.
  fs::path Template(int scriptLines, int buttons) {
    fs::path& folder = m_templates[{scriptLines, buttons}];
    if (folder.empty()) {
      folder = Root() / ("project-" + std::to_string(scriptLines) + "-" + std::to_string(buttons));
      const ProjectShape shape{scriptLines, buttons};
      WriteProject(folder, shape, ButtonStrip(buttons, shape.buttonWidth, shape.buttonHeight));
    }
    return folder;
  }

  // The afxres.h the runs read symbols from.
  std::string SymbolFile() {
    const fs::path stub = Root() / "stub";
    if (!fs::exists(stub)) WriteResourceCompilerStub(stub);
    return (stub / "afxres.h").string();
  }

  // A fresh copy of a project to change.
  fs::path Copy(const fs::path& project) {
    const fs::path copy = Root() / ("copy-" + std::to_string(m_copies++));
    fs::copy(project, copy, fs::copy_options::recursive);
    return copy;
  }

  void Remove(const fs::path& copy) {
    std::error_code ec;
    fs::remove_all(copy, ec);
  }

 private:
  const fs::path& Root() {
    if (m_root.empty()) m_root = fs::path(MakeUniqueTempFolder("morvane-bench-")).parent_path();
    return m_root;
  }

  fs::path m_root;
  std::map<std::pair<int, int>, fs::path> m_templates;
  int m_copies = 0;
};

Projects& TheProjects() {
  static Projects projects;
  return projects;
}

// A command line session over the project, its messages kept.
struct Run {
  std::ostringstream messages;
  cli::Arguments arguments;
  std::unique_ptr<cli::Session> session;

  Run() {
    arguments.yes = true;
    arguments.idFiles = {TheProjects().SymbolFile()};
    session = std::make_unique<cli::Session>(arguments, messages);
  }
  bool Scan(const fs::path& project) {
    return cli::ScanScript(*session, (project / kScriptName).string(), kToolbarId);
  }
};

// A run that cannot go on is skipped with its messages (a strip wider than pictures may be, say).
void SkipWith(benchmark::State& state, const std::string& what, const Run& run) {
  std::string text = what + ": " + run.messages.str();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  std::replace(text.begin(), text.end(), '\n', ' ');
  state.SkipWithError(text.c_str());
}

// Open and Scan: the script read, its toolbars listed, the toolbar parsed and its strip cut.
void Scan(benchmark::State& state) {
  const fs::path project =
      TheProjects().Template(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<Run>();
    state.ResumeTiming();
    const bool scanned = run->Scan(project);
    state.PauseTiming();
    if (!scanned) {
      SkipWith(state, "the toolbar cannot be scanned", *run);
      break;
    }
    run.reset();
    state.ResumeTiming();
  }
}

void Generate(benchmark::State& state) {
  const fs::path project =
      TheProjects().Template(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path copy = TheProjects().Copy(project);
    auto run = std::make_unique<Run>();
    if (!run->Scan(copy)) {
      SkipWith(state, "the toolbar cannot be scanned", *run);
      break;
    }
    state.ResumeTiming();
    const bool generated = GenerateToolbar(run->session->editor());
    state.PauseTiming();
    if (!generated) {
      SkipWith(state, "generate failed", *run);
      break;
    }
    run.reset();
    TheProjects().Remove(copy);
    state.ResumeTiming();
  }
}

BENCHMARK(Scan)
    ->ArgNames({"lines", "buttons"})
    ->Args({0, 1000})
    ->Args({0, 2000})
    ->Args({0, 10000})
    ->Args({200000, 16})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Generate)
    ->ArgNames({"lines", "buttons"})
    ->Args({0, 1000})
    ->Args({0, 2000})
    ->Args({0, 10000})
    ->Args({200000, 1000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace morvane::bench
