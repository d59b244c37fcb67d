// Reading the STRINGTABLE blocks of a generated script's lines, and the strings they give the
// commands of a toolbar's language with the header's values, as Scan does for the prompts and
// tooltips. The project is written and read once, outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "base/durable_file.h"
#include "base/text_file.h"
#include "bench_inputs.h"
#include "rcread/language_strings.h"
#include "rcread/string_table.h"

namespace morvane::bench {
namespace {

namespace fs = std::filesystem;

struct Project {
  std::vector<std::string> script;
  std::vector<std::string> header;
};

Project ReadProject(int scriptLines) {
  const fs::path folder = MakeUniqueTempFolder("morvane-bench-");
  const ProjectShape shape{scriptLines, 1000};
  WriteProject(folder, shape, ButtonStrip(shape.buttons, shape.buttonWidth, shape.buttonHeight));
  Project project;
  const bool read = ReadTextLines((folder / kScriptName).string(), project.script) &&
                    ReadTextLines((folder / "resource.h").string(), project.header);
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (!read) throw std::runtime_error("the generated project cannot be read");
  return project;
}

void ReadStringTablesOfScript(benchmark::State& state) {
  const std::vector<std::string> script = ReadProject(static_cast<int>(state.range(0))).script;
  std::size_t entries = 0;
  for (auto _ : state) {
    const StringTables tables = ReadStringTables(script);
    entries = tables.entries.size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["entries"] = static_cast<double>(entries);
}

void ReadToolbarStringsOfScript(benchmark::State& state) {
  const Project project = ReadProject(static_cast<int>(state.range(0)));
  const std::vector<std::string_view> script(project.script.begin(), project.script.end());
  std::size_t commands = 0;
  for (auto _ : state) {
    const ToolbarStringsRead read = ReadToolbarStrings(script, TextEncoding::Bytes, kToolbarId,
                                                       ReadDefinedValues(project.header));
    commands = read.byCommand.size();
    benchmark::DoNotOptimize(commands);
  }
  state.counters["commands"] = static_cast<double>(commands);
}

BENCHMARK(ReadStringTablesOfScript)
    ->ArgName("lines")
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ReadToolbarStringsOfScript)
    ->ArgName("lines")
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace morvane::bench
