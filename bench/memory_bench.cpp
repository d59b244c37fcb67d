// Peak memory of Scan (show) and Generate on the largest toolbar strip accepted: three buttons of
// 16 x 15 before 279,617 more cells of artwork, 2^26 pixels in all. Each command runs as the
// command line tool runs it, in a child process of its own, whose peak resident size is printed
// in MiB and in bytes per pixel of the strip.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/allocation_policy.h"
#include "base/durable_file.h"
#include "bench_inputs.h"
#include "cli/cli.h"

namespace fs = std::filesystem;
using namespace morvane;

namespace {

constexpr int kCells = 279620;  // 16 x 15 each: 67,108,800 pixels
constexpr double kPixels = kCells * 16.0 * 15.0;

// The child's exit status and peak resident size in KiB; the status -1 when it did not end.
std::pair<int, long> RunInChild(const std::vector<std::string>& words) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    KeepFreedMemoryForReuse();
    std::ostringstream out, err;
    _exit(cli::RunCli(words, out, err));
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) {
    return {-1, 0};
  }
  return {WEXITSTATUS(status), usage.ru_maxrss};
}

void Report(const std::string& name, const std::vector<std::string>& words) {
  const auto [status, kib] = RunInChild(words);
  std::printf("%-9s status %d, peak %6.0f MiB, %5.1f bytes per pixel\n", name.c_str(), status,
              kib / 1024.0, kib * 1024.0 / kPixels);
}

}  // namespace

int main() {
  const fs::path root = fs::path(MakeUniqueTempFolder("morvane-memory-bench-")).parent_path();
  try {
    const fs::path project = root / "project";
    bench::WriteProject(project, bench::ProjectShape{0, 3}, bench::ButtonStrip(kCells, 16, 15));
    const std::string script = (project / bench::kScriptName).string();
    Report("show", {"show", script, bench::kToolbarId});
    Report("generate", {"generate", script, bench::kToolbarId, "--yes"});
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
