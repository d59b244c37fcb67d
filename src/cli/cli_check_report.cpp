/*
 * Writes findings as text lines or as a JSON array, each as one string for the caller to print.
 * FindingMessage is the wording that the text shares with the SARIF log; the JSON keeps text and
 * fix apart.
 */
#include "cli/cli_check_report.h"

#include "cli/json_text.h"

namespace morvane::cli {

namespace {

std::string JsonObject(const lint::Finding& finding) {
  // Line and column go out as bare numbers; the strings pass through JsonString, which quotes
  // them.
  return "{\"file\": " + JsonString(finding.place.file) +
         ", \"line\": " + std::to_string(finding.place.line) +
         ", \"column\": " + std::to_string(finding.place.column) +
         ", \"severity\": " + JsonString(lint::SeverityName(finding.severity)) +
         ", \"code\": " + JsonString(finding.code) + ", \"text\": " + JsonString(finding.text) +
         ", \"fix\": " + JsonString(finding.fix) + "}";
}

}  // namespace

std::string FindingMessage(const lint::Finding& finding) {
  return finding.text + " (fix: " + finding.fix + ")";
}

std::string FindingsText(const std::vector<lint::Finding>& findings) {
  std::string text;
  for (const lint::Finding& f : findings) {
    text += f.place.file + ":" + std::to_string(f.place.line) + ":" +
            std::to_string(f.place.column) + ": " + lint::SeverityName(f.severity) + ": " +
            FindingMessage(f) + " [" + f.code + "]\n";
  }
  return text;
}

std::string FindingsJson(const std::vector<lint::Finding>& findings) {
  if (findings.empty()) return "[]\n";
  std::string json = "[\n";
  for (std::size_t i = 0; i < findings.size(); ++i) {
    // JSON allows no comma after the last item: of two findings, i = 0 gets one and i = 1 does
    // not.
    json += "  " + JsonObject(findings[i]) + (i + 1 < findings.size() ? ",\n" : "\n");
  }
  return json + "]\n";
}

}  // namespace morvane::cli
