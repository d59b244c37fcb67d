#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// What a staged file's name and an undo copy's name add to their target's.
inline constexpr char kStagedSuffix[] = ".morvane-new";
inline constexpr char kUndoSuffix[] = ".morvane-undo";

// How far a set of file replacements had gone: its files being staged (none is in place yet),
// all staged and going in, or being taken back out after a failure.
enum class JournalState { Staging, Committing, RollingBack };

// A file's size and SHA-256, so that recovery puts back only the very file the set wrote.
struct FileDigest {
  std::uint64_t size = 0;
  std::string sha256;
  bool operator==(const FileDigest&) const = default;
};

FileDigest DigestOf(std::string_view bytes);

// One file of the set: the target, named relative to the journal's folder, the digest of the
// staged file that replaces it and that of the undo copy of what it held (none when the target
// did not exist). The staged file and the copy are named after the target with their suffixes.
struct JournalEntry {
  std::string target;
  FileDigest staged;
  std::optional<FileDigest> undo;
  bool operator==(const JournalEntry&) const = default;
};

struct Journal {
  JournalState state = JournalState::Staging;
  std::vector<JournalEntry> entries;
  bool operator==(const Journal&) const = default;
};

// A small text: a heading line with the format's version, the state, three lines per entry, an
// end line.
std::string FormatJournal(const Journal& journal);

// A journal cut short (no end line) is read as Staging with the entries read whole: only the
// staging journal is written in place, so only it can be cut short. Nothing for a text that is no
// journal of this version: another heading, an unknown state or a line that is not understood.
std::optional<Journal> ParseJournal(const std::string& text);

}  // namespace morvane
