/*
 * Runs the script check and turns its outcome into a report and an exit status. Input problems go
 * to err first, then the findings to out, and the baseline is written last, so a baseline that
 * fails to be written costs no report.
 */
#include "cli/cli_check.h"

#include <algorithm>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "cli/cli_check_report.h"
#include "cli/cli_check_sarif.h"
#include "cli/cli_commands.h"
#include "lint/baseline.h"
#include "lint/check_run.h"

namespace morvane::cli {

namespace {

bool HasError(const std::vector<lint::Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(),
                     [](const lint::Finding& f) { return f.severity == lint::Severity::Error; });
}

// Every finding of the run, those of its baselines too.
bool WriteBaseline(const std::string& path, const lint::CheckRun& run, std::ostream& err) {
  // What earlier baselines cover goes in again; left out, it would be missing from the new
  // baseline and reported anew.
  std::vector<lint::Finding> findings = run.findings;
  findings.insert(findings.end(), run.baselined.begin(), run.baselined.end());
  try {
    ReplaceFileDurably(path, lint::BaselineText(findings, path));
    return true;
  } catch (const FileError& error) {
    err << "morvane-cli: " << error.what() << '\n';
    return false;
  }
}

// The findings as the format prints them.
std::string FindingsReport(const std::string& format, const std::vector<lint::Finding>& findings) {
  if (format == "json") return FindingsJson(findings);
  if (format == "sarif") return FindingsSarif(findings);
  // Also taken for an empty format, which is how Arguments starts.
  return FindingsText(findings);
}

}  // namespace

int CheckScripts(const CheckArguments& check, std::ostream& out, std::ostream& err) {
  const lint::CheckRun run = lint::RunCheck(check.inputs, check.options);
  for (const lint::InputProblem& problem : run.problems) {
    err << "morvane-cli: " << (problem.file.empty() ? "" : problem.file + ": ") << problem.text
        << '\n';
  }
  out << FindingsReport(check.format, run.findings);
  // An input problem outranks an error finding: with both the status is 2. Warnings alone give 0.
  const int status = !run.problems.empty() ? kUsage : HasError(run.findings) ? kFailed : kDone;
  if (check.writeBaseline.empty()) return status;
  if (!WriteBaseline(check.writeBaseline, run, err)) return kUsage;
  // Errors just recorded in the baseline no longer fail the run, so 1 becomes 0, but an input
  // problem keeps its 2.
  return status == kUsage ? kUsage : kDone;
}

int CheckCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  return CheckScripts({args.positional, args.check, args.format, args.writeBaseline}, out, err);
}

}  // namespace morvane::cli
