/*
 * Records findings as lines of text and later takes the recorded ones out of a new run's findings.
 * Writing and matching both build their entries with EntryOf, so a file gets the same relative
 * path in both. Entries are counted, not just present: two equal findings need two lines.
 */
#include "lint/baseline.h"

#include <filesystem>

#include "lint/quiet_reading.h"

namespace fs = std::filesystem;

namespace morvane::lint {

namespace {

// Must start with "#", which makes ReadBaseline skip it.
constexpr char kHeading[] = "# morvane-check baseline: CODE, FILE and SUBJECT, parted by tabs";

// Tabs, line ends and backslashes of a field written as escapes, so that one line holds it.
std::string Escaped(const std::string& field) {
  std::string text;
  for (const char c : field) {
    // The backslash is escaped as well; otherwise a field holding a backslash and a "t" would be
    // read back as a tab.
    if (c == '\\')
      text += "\\\\";
    else if (c == '\t')
      text += "\\t";
    else if (c == '\n')
      text += "\\n";
    else if (c == '\r')
      text += "\\r";
    else
      text += c;
  }
  return text;
}

// The reverse of Escaped; nothing when a backslash ends the field or stands before an unknown
// letter.
std::optional<std::string> Unescaped(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      text += field[i];
      continue;
    }
    if (++i == field.size()) return std::nullopt;
    const std::string_view escapes = "\\tnr";
    const std::size_t kind = escapes.find(field[i]);
    if (kind == std::string_view::npos) return std::nullopt;
    // Both strings keep the same order, so the position found picks the character: "n" is at 2,
    // and so is the line end.
    text += "\\\t\n\r"[kind];
  }
  return text;
}

// Works on the path text alone, without following links: for a baseline in "/p",
// "/p/res/../src/a.rc" becomes "src/a.rc".
std::string FileFromBaseline(const std::string& file, const std::string& baselinePath) {
  std::error_code ec;
  const fs::path folder = fs::absolute(fs::path(baselinePath), ec).parent_path();
  const fs::path absolute = fs::absolute(fs::path(file), ec).lexically_normal();
  return absolute.lexically_relative(folder.lexically_normal()).generic_string();
}

BaselineEntry EntryOf(const Finding& finding, const std::string& baselinePath) {
  return {finding.code, FileFromBaseline(finding.place.file, baselinePath), finding.subject};
}

std::optional<BaselineEntry> ParseLine(std::string_view line) {
  std::vector<std::string> fields;
  // The end of the line is included so that an empty last field counts: "A", tab, "B", tab gives
  // three fields.
  for (std::size_t at = 0; at <= line.size();) {
    const std::size_t tab = std::min(line.find('\t', at), line.size());
    const std::optional<std::string> field = Unescaped(line.substr(at, tab - at));
    if (!field) return std::nullopt;
    fields.push_back(*field);
    at = tab + 1;
  }
  // The file and the subject may be empty, the code may not.
  if (fields.size() != 3 || fields[0].empty()) return std::nullopt;
  return BaselineEntry{fields[0], fields[1], fields[2]};
}

}  // namespace

std::string BaselineText(const std::vector<Finding>& findings, const std::string& baselinePath) {
  // The multiset sorts the entries, so the text does not depend on the order of the findings.
  Baseline entries;
  for (const Finding& finding : findings) entries.insert(EntryOf(finding, baselinePath));
  std::string text = std::string(kHeading) + "\n";
  for (const BaselineEntry& entry : entries) {
    text += Escaped(entry.code) + "\t" + Escaped(entry.file) + "\t" + Escaped(entry.subject) + "\n";
  }
  return text;
}

std::optional<Baseline> ReadBaseline(const std::string& path) {
  const std::optional<std::vector<std::string>> lines = ReadLinesQuietly(path);
  if (!lines) return std::nullopt;
  Baseline baseline;
  for (const std::string& line : *lines) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::optional<BaselineEntry> entry = ParseLine(line);
    // One malformed line rejects the whole baseline, not just that entry.
    if (!entry) return std::nullopt;
    baseline.insert(*entry);
  }
  return baseline;
}

std::vector<Finding> RemoveBaselined(Baseline baseline, const std::string& baselinePath,
                                     std::vector<Finding>& findings) {
  std::vector<Finding> kept;
  std::vector<Finding> removed;
  for (Finding& finding : findings) {
    const auto it = baseline.find(EntryOf(finding, baselinePath));
    const bool recorded = it != baseline.end();
    // Erasing by iterator uses up a single entry, so a second equal finding is kept unless it was
    // recorded twice.
    if (recorded) baseline.erase(it);
    (recorded ? removed : kept).push_back(std::move(finding));
  }
  findings = std::move(kept);
  return removed;
}

}  // namespace morvane::lint
