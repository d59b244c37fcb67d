/*
 * Runs the check command: gathers the symbol files and framework symbols into the options, hands
 * them with the script's path to CheckProject, and prints the findings as text or JSON. No Session
 * is made, so the toolbar editor is not involved. The exit status depends on the severities, not
 * on how many findings were printed.
 */
#include "cli/cli_check.h"

#include <algorithm>
#include <cstdio>

#include "base/data_folder.h"
#include "base/paths.h"
#include "base/unicode.h"
#include "cli/cli_commands.h"
#include "cli/console_ui.h"
#include "lint/project_check.h"
#include "rcread/framework_symbols.h"
#include "rcread/known_symbols.h"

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
  return "{\"file\": " + JsonString(finding.file) + ", \"line\": " + std::to_string(finding.line) +
         ", \"severity\": " + JsonString(lint::SeverityName(finding.severity)) +
         ", \"code\": " + JsonString(finding.code) + ", \"text\": " + JsonString(finding.text) +
         ", \"fix\": " + JsonString(finding.fix) + "}";
}

// The symbol files --id-file names; without it, those of the list the window uses that exist
// (its default names an afxres.h the program never puts there).
std::vector<std::string> SymbolFiles(const Arguments& args, std::ostream& err) {
  if (!args.idFiles.empty()) return args.idFiles;
  // GetIdFileList needs a ui to report to; this one writes to err and gets false where Session
  // passes --yes.
  ConsoleUi ui(err, false);
  std::vector<std::string> listed;
  GetIdFileList(DataFolder(), listed, ui);
  std::vector<std::string> files;
  std::copy_if(listed.begin(), listed.end(), std::back_inserter(files), IsExistingFile);
  return files;
}

}  // namespace

std::string FindingsText(const std::vector<lint::Finding>& findings) {
  std::string text;
  for (const lint::Finding& f : findings) {
    text += f.file + ":" + std::to_string(f.line) + ": " + lint::SeverityName(f.severity) + ": " +
            f.text + " (fix: " + f.fix + ") [" + f.code + "]\n";
  }
  return text;
}

std::string FindingsJson(const std::vector<lint::Finding>& findings) {
  if (findings.empty()) return "[]\n";
  std::string json = "[\n";
  for (std::size_t i = 0; i < findings.size(); ++i) {
    // JSON allows no comma after the last element: of two findings the first ends in a comma, the
    // second only in a line break.
    json += "  " + JsonObject(findings[i]) + (i + 1 < findings.size() ? ",\n" : "\n");
  }
  return json + "]\n";
}

int CheckCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  lint::CheckOptions options;
  options.toolbarIds = args.toolbarIds;
  options.idFiles = SymbolFiles(args, err);
  AddFrameworkSymbols(options.standardSymbols);
  const std::vector<lint::Finding> findings = lint::CheckProject(args.positional[0], options);
  // CheckFormat has left only "text" or "json" for this command.
  out << (args.format == "json" ? FindingsJson(findings) : FindingsText(findings));
  // Findings of another severity are printed but leave the status at kDone.
  const bool errors = std::any_of(findings.begin(), findings.end(), [](const lint::Finding& f) {
    return f.severity == lint::Severity::Error;
  });
  return errors ? kFailed : kDone;
}

}  // namespace morvane::cli
