#include "cli/cli_check.h"

#include <algorithm>
#include <cstdio>

#include "base/unicode.h"
#include "cli/cli_commands.h"
#include "lint/project_check.h"

namespace morvane::cli {

namespace {

// Valid UTF-8 whatever the files held (malformed bytes become U+FFFD), with JSON's escapes.
std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : Utf16LeToUtf8(Utf8ToUtf16Le(text))) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
          quoted += escape;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

std::string JsonObject(const lint::Finding& finding) {
  return "{\"file\": " + JsonString(finding.place.file) +
         ", \"line\": " + std::to_string(finding.place.line) +
         ", \"column\": " + std::to_string(finding.place.column) +
         ", \"severity\": " + JsonString(lint::SeverityName(finding.severity)) +
         ", \"code\": " + JsonString(finding.code) + ", \"text\": " + JsonString(finding.text) +
         ", \"fix\": " + JsonString(finding.fix) + "}";
}

bool HasError(const std::vector<lint::Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(),
                     [](const lint::Finding& f) { return f.severity == lint::Severity::Error; });
}

}  // namespace

std::string FindingsText(const std::vector<lint::Finding>& findings) {
  std::string text;
  for (const lint::Finding& f : findings) {
    text += f.place.file + ":" + std::to_string(f.place.line) + ":" +
            std::to_string(f.place.column) + ": " + lint::SeverityName(f.severity) + ": " + f.text +
            " (fix: " + f.fix + ") [" + f.code + "]\n";
  }
  return text;
}

std::string FindingsJson(const std::vector<lint::Finding>& findings) {
  if (findings.empty()) return "[]\n";
  std::string json = "[\n";
  for (std::size_t i = 0; i < findings.size(); ++i) {
    json += "  " + JsonObject(findings[i]) + (i + 1 < findings.size() ? ",\n" : "\n");
  }
  return json + "]\n";
}

int RunCheck(const CheckArguments& check, std::ostream& out, std::ostream& err) {
  std::vector<lint::Finding> findings;
  bool unread = false;
  for (const std::string& script : check.inputs) {
    lint::ScriptCheck result = lint::CheckProject(script, check.options);
    findings.insert(findings.end(), result.findings.begin(), result.findings.end());
    for (const lint::InputProblem& problem : result.problems) {
      err << "morvane-cli: " << problem.file << ": " << problem.text << '\n';
      unread = true;
    }
    for (const std::string& id : result.undeclaredToolbars) {
      err << "morvane-cli: " << script << ": the script declares no TOOLBAR " << id << '\n';
      unread = true;
    }
  }
  out << (check.format == "json" ? FindingsJson(findings) : FindingsText(findings));
  if (unread) return kUsage;
  return HasError(findings) ? kFailed : kDone;
}

int CheckCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  CheckArguments check;
  check.inputs = args.positional;
  check.options.toolbarIds = args.toolbarIds;
  check.options.idFiles = args.idFiles;
  check.format = args.format;
  return RunCheck(check, out, err);
}

}  // namespace morvane::cli
