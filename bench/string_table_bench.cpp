// Reading the STRINGTABLE blocks of a generated script's lines, as Scan does for a toolbar's
// prompts and tooltips. The script is written and read into lines once, outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "base/durable_file.h"
#include "base/text_file.h"
#include "bench_inputs.h"
#include "rcread/string_table.h"

namespace morvane::bench {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ScriptLines(int scriptLines) {
  const fs::path folder = MakeUniqueTempFolder("morvane-bench-");
  const ProjectShape shape{scriptLines, 1000};
  WriteProject(folder, shape, ButtonStrip(shape.buttons, shape.buttonWidth, shape.buttonHeight));
  std::vector<std::string> lines;
  const bool read = ReadTextLines((folder / kScriptName).string(), lines);
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (!read) throw std::runtime_error("the generated script cannot be read");
  return lines;
}

void ReadStringTablesOfScript(benchmark::State& state) {
  const std::vector<std::string> script = ScriptLines(static_cast<int>(state.range(0)));
  std::size_t entries = 0;
  for (auto _ : state) {
    const StringTables tables = ReadStringTables(script);
    entries = tables.entries.size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["entries"] = static_cast<double>(entries);
}

BENCHMARK(ReadStringTablesOfScript)
    ->ArgName("lines")
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace morvane::bench
