#include "base/transaction_journal.h"

#include <array>

namespace morvane {

namespace {

constexpr char kHeading[] = "morvane journal 1";
constexpr char kEnd[] = "end";
constexpr std::array<const char*, 3> kStateNames{"staging", "committing", "rolling-back"};

const char* StateName(JournalState state) {
  return kStateNames[static_cast<std::size_t>(state)];
}

// The value of a "key value" line, or false when the line has another key.
bool ValueOf(const std::string& line, const std::string& key, std::string& value) {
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

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Three lines from the given one. The staged and undo names must carry their suffixes, so that a
// damaged journal can never name a project file to remove.
bool ReadEntry(const std::vector<std::string>& lines, std::size_t at, JournalEntry& entry) {
  return at + 2 < lines.size() && ValueOf(lines[at], "target", entry.target) &&
         ValueOf(lines[at + 1], "staged", entry.staged) &&
         ValueOf(lines[at + 2], "undo", entry.undo) && !entry.target.empty() &&
         EndsWith(entry.staged, kStagedSuffix) &&
         (entry.undo.empty() || EndsWith(entry.undo, kUndoSuffix));
}

}  // namespace

std::string FormatJournal(const Journal& journal) {
  std::string text = std::string(kHeading) + "\nstate " + StateName(journal.state) + '\n';
  for (const JournalEntry& entry : journal.entries) {
    text += "target " + entry.target + "\nstaged " + entry.staged + "\nundo " + entry.undo + '\n';
  }
  return text + kEnd + '\n';
}

Journal ParseJournal(const std::string& text) {
  const std::vector<std::string> lines = WholeLines(text);
  Journal journal;
  JournalState state = JournalState::Staging;
  if (lines.size() < 2 || lines[0] != kHeading || !ReadState(lines[1], state)) return journal;
  for (std::size_t at = 2; at < lines.size(); at += 3) {
    if (lines[at] == kEnd) {
      journal.state = state;
      return journal;
    }
    JournalEntry entry;
    if (!ReadEntry(lines, at, entry)) return journal;
    journal.entries.push_back(entry);
  }
  return journal;
}

}  // namespace morvane
