/*
 * Builds a SARIF log as one string, piece by piece, with no JSON library. The driver lists the
 * check's codes as rules, and each result points back to its rule by id and by position, so both
 * must come from the same CheckCodes list in the same order. File paths become URIs on the way.
 */
#include "cli/cli_check_sarif.h"

#include <cstdio>
#include <filesystem>

#include "build_settings.h"
#include "cli/cli_check_report.h"
#include "cli/json_text.h"
#include "lint/check_codes.h"

namespace fs = std::filesystem;

namespace morvane::cli {

namespace {

constexpr char kSchema[] = "https://json.schemastore.org/sarif-2.1.0.json";

// The slash is let through so that it still parts the folders of a URI.
bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

std::string PercentEscaped(const std::string& path) {
  std::string uri;
  for (const char c : path) {
    if (IsUnreserved(static_cast<unsigned char>(c))) {
      uri += c;
      continue;
    }
    char escape[4];
    // Percent sign, two digits and the end mark fill the 4 bytes. The cast matters where char is
    // signed: byte 0xC3 must give %C3, not the digits of a negative int.
    std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
    uri += escape;
  }
  return uri;
}

// A path as a SARIF artifact URI: relative to the current folder when it can be, "/" between
// folders, every byte but letters, digits, "-._~" and "/" percent-escaped.
std::string ArtifactUri(const std::string& path) {
  std::error_code ec;
  // Made absolute and normalised first, as lexically_relative compares paths by their parts alone:
  // "./a/../b.rc" has to become "b.rc" below the current folder.
  const fs::path absolute = fs::absolute(path, ec).lexically_normal();
  const fs::path relative = absolute.lexically_relative(fs::current_path(ec));
  // Empty when the two paths have different roots, such as two drives on Windows. A file beside
  // the current folder still gets a relative URI, "../other/b.rc".
  if (!relative.empty()) return PercentEscaped(relative.generic_string());
  const std::string generic = absolute.generic_string();
  return "file://" + std::string(generic.starts_with('/') ? "" : "/") + PercentEscaped(generic);
}

const char* Level(lint::Severity severity) {
  return severity == lint::Severity::Error ? "error" : "warning";
}

std::string Rule(const lint::CheckCode& code) {
  return "{\"id\": " + JsonString(std::string(code.code)) +
         ", \"shortDescription\": {\"text\": " + JsonString(std::string(code.summary)) +
         "}, \"defaultConfiguration\": {\"level\": \"" + Level(code.severity) +
         "\", \"enabled\": " + (code.onByDefault ? "true" : "false") + "}}";
}

// The position of the code in CheckCodes, which is its position in the rules that Driver writes.
std::size_t RuleIndex(const std::string& code) {
  const std::vector<lint::CheckCode>& codes = lint::CheckCodes();
  std::size_t index = 0;
  while (index < codes.size() && codes[index].code != code) ++index;
  return index;
}

std::string Result(const lint::Finding& finding) {
  const lint::Place& place = finding.place;
  return "{\"ruleId\": " + JsonString(finding.code) +
         ", \"ruleIndex\": " + std::to_string(RuleIndex(finding.code)) + ", \"level\": \"" +
         Level(finding.severity) +
         "\", \"message\": {\"text\": " + JsonString(FindingMessage(finding)) +
         "}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": " +
         JsonString(ArtifactUri(place.file)) +
         "}, \"region\": {\"startLine\": " + std::to_string(place.line) +
         ", \"startColumn\": " + std::to_string(place.column) + "}}}]}";
}

// The items as the lines of a JSON array, each indented.
template <typename Item, typename Writer>
std::string JsonList(const std::vector<Item>& items, Writer write, const std::string& indent) {
  if (items.empty()) return "[]";
  std::string list = "[\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Items stand two spaces deeper than indent, while the closing bracket stands at indent
    // itself, so the caller passes the indentation of the line the list begins on.
    list += indent + "  " + write(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
  }
  return list + indent + "]";
}

std::string Driver() {
  std::string driver =
      "{\"name\": \"morvane-cli\", \"version\": " + JsonString(build::ProgramVersion);
  // The property is optional in SARIF, so a build without a home page leaves it out instead of
  // writing an empty URI.
  if (*build::HomePageUrl != '\0') {
    driver += ", \"informationUri\": " + JsonString(build::HomePageUrl);
  }
  return driver + ",\n          \"rules\": " + JsonList(lint::CheckCodes(), Rule, "          ") +
         "}";
}

}  // namespace

std::string FindingsSarif(const std::vector<lint::Finding>& findings) {
  // The columnKind tells readers that startColumn counts code points, not UTF-16 units.
  return std::string("{\n  \"$schema\": \"") + kSchema +
         "\",\n  \"version\": \"2.1.0\",\n  \"runs\": [\n    {\n"
         "      \"tool\": {\n        \"driver\": " +
         Driver() +
         "\n      },\n      \"columnKind\": \"unicodeCodePoints\",\n      \"results\": " +
         JsonList(findings, Result, "      ") + "\n    }\n  ]\n}\n";
}

}  // namespace morvane::cli
