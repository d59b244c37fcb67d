/*
 * Turns a Journal into text and back. FormatJournal joins its parts in a fixed order, and
 * ParseJournal reads them back by position, each helper returning false for a line it cannot read.
 * A text that stops early still gives a journal, while a whole line that is wrong gives nothing.
 * Both directions share the constants below and keep no state.
 */
#include "base/transaction_journal.h"

#include <array>
#include <charconv>

#include "base/sha256.h"

namespace morvane {

namespace {

constexpr char kHeading[] = "morvane journal 2";
constexpr char kEnd[] = "end";
constexpr char kNoUndo[] = "none";
// Indexed by the JournalState value, so the names must stay in the enum's order.
constexpr std::array<const char*, 3> kStateNames{"staging", "committing", "rolling-back"};

const char* StateName(JournalState state) {
  return kStateNames[static_cast<std::size_t>(state)];
}

// The value of a "key value" line, or false when the line has another key.
bool ValueOf(const std::string& line, const std::string& key, std::string& value) {
  // The space belongs to the match; the value is all that follows it, so a target name may itself
  // contain spaces.
  if (line.compare(0, key.size() + 1, key + ' ') != 0) return false;
  value = line.substr(key.size() + 1);
  return true;
}

bool ReadState(const std::string& line, JournalState& state) {
  std::string name;
  if (!ValueOf(line, "state", name)) return false;
  for (std::size_t i = 0; i < kStateNames.size(); ++i) {
    if (name == kStateNames[i]) {
      state = static_cast<JournalState>(i);
      return true;
    }
  }
  return false;
}

// The lines that end with a line break; a last line without one was cut short.
std::vector<std::string> WholeLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::string DigestText(const FileDigest& digest) {
  return std::to_string(digest.size) + ' ' + digest.sha256;
}

// "SIZE SHA256", the digest in 64 lower-case hexadecimal digits.
bool ReadDigest(const std::string& text, FileDigest& digest) {
  const char* end = text.data() + text.size();
  // from_chars stops behind the last digit, and the space must stand right there. The test against
  // end comes first because a text of digits alone leaves nothing to read.
  const auto [space, error] = std::from_chars(text.data(), end, digest.size);
  if (error != std::errc() || space == end || *space != ' ') return false;
  digest.sha256.assign(space + 1, end);
  return digest.sha256.size() == 64 &&
         digest.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool ReadUndo(const std::string& line, std::optional<FileDigest>& undo) {
  std::string value;
  if (!ValueOf(line, "undo", value)) return false;
  if (value == kNoUndo) return true;
  undo.emplace();
  return ReadDigest(value, *undo);
}

// Three lines from the given one.
bool ReadEntry(const std::vector<std::string>& lines, std::size_t at, JournalEntry& entry) {
  std::string staged;
  return ValueOf(lines[at], "target", entry.target) && !entry.target.empty() &&
         ValueOf(lines[at + 1], "staged", staged) && ReadDigest(staged, entry.staged) &&
         ReadUndo(lines[at + 2], entry.undo);
}

// Without this test, a text cut inside its first line would give no whole lines and be taken for
// no journal at all. The empty text counts as cut too.
bool IsCutHeading(const std::string& text) {
  const std::string heading = std::string(kHeading) + '\n';
  return text.size() < heading.size() && heading.compare(0, text.size(), text) == 0;
}

}  // namespace

FileDigest DigestOf(std::string_view bytes) {
  return {bytes.size(), Sha256Hex(bytes)};
}

std::string FormatJournal(const Journal& journal) {
  std::string text = std::string(kHeading) + "\nstate " + StateName(journal.state) + '\n';
  for (const JournalEntry& entry : journal.entries) {
    text += "target " + entry.target + "\nstaged " + DigestText(entry.staged) + "\nundo " +
            (entry.undo ? DigestText(*entry.undo) : kNoUndo) + '\n';
  }
  return text + kEnd + '\n';
}

std::optional<Journal> ParseJournal(const std::string& text) {
  if (IsCutHeading(text)) return Journal{};
  const std::vector<std::string> lines = WholeLines(text);
  if (lines.empty() || lines[0] != kHeading) return std::nullopt;
  Journal journal;
  // Held apart from journal.state until the end line is met, so that each earlier return of a
  // journal leaves it as Staging.
  JournalState state = JournalState::Staging;
  if (lines.size() < 2) return journal;
  if (!ReadState(lines[1], state)) return std::nullopt;
  for (std::size_t at = 2; at < lines.size(); at += 3) {
    if (lines[at] == kEnd) {
      journal.state = state;
      return journal;
    }
    // The entry was cut. With 7 whole lines, the entry at 2 is read, and the one at 5 would need
    // index 7, so one entry is returned.
    if (at + 2 >= lines.size()) return journal;
    JournalEntry entry;
    if (!ReadEntry(lines, at, entry)) return std::nullopt;
    journal.entries.push_back(entry);
  }
  return journal;
}

}  // namespace morvane
