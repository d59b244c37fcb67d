#pragma once

#include <string>
#include <vector>

namespace morvane {

// What a staged file's name and an undo copy's name add to their target's.
inline constexpr char kStagedSuffix[] = ".morvane-new";
inline constexpr char kUndoSuffix[] = ".morvane-undo";

// How far a set of file replacements had gone: its files being staged (none is in place yet),
// all staged and going in, or being taken back out after a failure.
enum class JournalState { Staging, Committing, RollingBack };

// One file of the set: the target, the staged file that replaces it, and the copy of what it held
// (empty when the target did not exist).
struct JournalEntry {
  std::string target;
  std::string staged;
  std::string undo;
  bool operator==(const JournalEntry&) const = default;
};

struct Journal {
  JournalState state = JournalState::Staging;
  std::vector<JournalEntry> entries;
  bool operator==(const Journal&) const = default;
};

// A small text: a heading line, the state, three lines per entry, an end line.
std::string FormatJournal(const Journal& journal);

// A journal cut short (no end line) or not understood is read as Staging with the entries read
// whole: only the staging journal is written in place, so only it can be cut short. Entries whose
// staged or undo names lack their suffixes are not understood.
Journal ParseJournal(const std::string& text);

}  // namespace morvane
