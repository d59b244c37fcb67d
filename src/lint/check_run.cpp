/*
 * Runs the check over a set of scripts and gathers findings, baselined findings and problems in
 * one CheckRun. For each script the context settles the options, checks the project, and takes out
 * what the baseline records before adding the rest to the run. Toolbars no script declares can
 * only be told once the last script is done, so their counts are kept in the context until then.
 */
#include "lint/check_run.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "lint/baseline.h"
#include "lint/check_codes.h"
#include "lint/check_config.h"
#include "lint/finding_controls.h"
#include "lint/project_check.h"
#include "lint/script_inputs.h"

namespace morvane::lint {

namespace {

// What the scripts of one run share: their config files, baselines and sources, each read once.
class RunContext {
 public:
  // Keeps a reference, so the command line's options must outlive the context.
  explicit RunContext(const CheckOptions& commandLine) : m_commandLine(commandLine) {}

  void Check(const std::string& script, CheckRun& run) {
    std::optional<CheckOptions> options = OptionsFor(script, run);
    // The reason is already among the run's problems; the script does not count as read.
    if (!options) return;
    ScriptCheck check = CheckProject(script, *options, m_sources);
    for (InputProblem& problem : check.problems) Tell(std::move(problem), run);
    if (check.scriptRead) m_read.push_back(script);
    for (const std::string& id : check.undeclaredToolbars) ++m_undeclared[id];
    if (!options->baseline.empty()) LeaveOutBaselined(options->baseline, check.findings, run);
    run.findings.insert(run.findings.end(), check.findings.begin(), check.findings.end());
  }

  // Of the scripts read.
  void TellUndeclared(CheckRun& run) {
    for (const auto& [id, count] : m_undeclared) {
      // A smaller count means some script read does declare the toolbar: with three scripts read
      // and two lacking it, nothing is told.
      if (count < m_read.size()) continue;
      if (m_read.size() == 1) {
        Tell({m_read.front(), "the script declares no TOOLBAR " + id}, run);
      } else {
        Tell({"", "none of the scripts declares a TOOLBAR " + id}, run);
      }
    }
  }

  // Scripts that share a bad config or baseline meet the same problem again, so one equal to an
  // earlier one is dropped.
  static void Tell(InputProblem problem, CheckRun& run) {
    if (std::find(run.problems.begin(), run.problems.end(), problem) == run.problems.end()) {
      run.problems.push_back(std::move(problem));
    }
  }

 private:
  std::optional<CheckOptions> OptionsFor(const std::string& script, CheckRun& run) {
    const std::string path = FindConfigFile(script);
    if (path.empty()) return Usable(m_commandLine, run);
    auto config = m_configs.find(path);
    if (config == m_configs.end()) config = m_configs.emplace(path, ReadCheckConfig(path)).first;
    // A config with a problem holds only part of its options, so the script is left out rather
    // than checked under them.
    if (config->second.problem) {
      Tell(*config->second.problem, run);
      return std::nullopt;
    }
    return Usable(CombinedOptions(config->second.options, m_commandLine), run);
  }

  // symbol-unused cannot tell a handled command without the sources.
  static std::optional<CheckOptions> Usable(CheckOptions options, CheckRun& run) {
    // Tested on the combined options, since the switch and the source folders can come from
    // different places.
    if (!IsCodeOn(options, kUnusedSymbolCode) || !options.sourceFolders.empty()) return options;
    Tell({"", std::string(kUnusedSymbolCode) + " needs --sources DIR"}, run);
    return std::nullopt;
  }

  void LeaveOutBaselined(const std::string& path, std::vector<Finding>& findings, CheckRun& run) {
    auto baseline = m_baselines.find(path);
    if (baseline == m_baselines.end())
      baseline = m_baselines.emplace(path, ReadBaseline(path)).first;
    // A failed read is kept in the map too, so it is not tried again for the next script. The
    // findings then stay as they are and are reported in full.
    if (!baseline->second) {
      Tell({path, "the baseline cannot be read, or is no baseline file"}, run);
      return;
    }
    const std::vector<Finding> removed = RemoveBaselined(*baseline->second, path, findings);
    run.baselined.insert(run.baselined.end(), removed.begin(), removed.end());
  }

  const CheckOptions& m_commandLine;
  std::map<std::string, CheckConfig> m_configs;
  std::map<std::string, std::optional<Baseline>> m_baselines;
  std::map<std::string, std::size_t> m_undeclared;
  std::vector<std::string> m_read;
  SourceIndex m_sources;
};

}  // namespace

CheckRun RunCheck(const std::vector<std::string>& inputs, const CheckOptions& options) {
  CheckRun run;
  const ScriptInputs scripts = ScriptsOf(inputs);
  for (const InputProblem& problem : scripts.problems) RunContext::Tell(problem, run);
  RunContext context(options);
  // One context serves the whole run, which is what lets scripts share configs, baselines and
  // sources.
  for (const std::string& script : scripts.scripts) context.Check(script, run);
  context.TellUndeclared(run);
  return run;
}

}  // namespace morvane::lint
