#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "base/fault_injecting_file_system.h"
#include "temp_dir.h"

namespace morvane::test {

// Every file under a folder, by its path relative to it, with its bytes.
using FileSnapshot = std::map<std::string, std::string>;

inline FileSnapshot Snapshot(const std::filesystem::path& folder) {
  FileSnapshot files;
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
    if (item.is_regular_file()) {
      files[std::filesystem::relative(item.path(), folder).generic_string()] =
          ReadBytes(item.path().string());
    }
  }
  return files;
}

// The names of the files that differ between two snapshots (present in one only, or with other
// bytes), for messages that stay readable when the files are pictures.
inline std::string Differing(const FileSnapshot& a, const FileSnapshot& b) {
  std::string names;
  for (const auto& [name, bytes] : a) {
    if (!b.contains(name) || b.at(name) != bytes) names += name + " ";
  }
  for (const auto& [name, bytes] : b) {
    if (!a.contains(name)) names += name + " ";
  }
  return names;
}

// The files, working files of a transaction aside, that are neither as they were before a set of
// files went in nor as the set leaves them: after a kill there must be none.
inline std::string NotWhole(const FileSnapshot& files, const FileSnapshot& before,
                            const FileSnapshot& after) {
  std::string names;
  for (const auto& [name, bytes] : files) {
    if (name.find(".morvane-") != std::string::npos) continue;
    const bool old = before.contains(name) && before.at(name) == bytes;
    const bool now = after.contains(name) && after.at(name) == bytes;
    if (!old && !now) names += name + " ";
  }
  return names;
}

// The script and the strips: what a Generate of the same edit writes again. Its header's counters
// and its backups are those of the project it found.
inline FileSnapshot ScriptAndStrips(FileSnapshot files) {
  std::erase_if(files, [](const auto& file) {
    return file.first.ends_with(".old") || file.first == "resource.h";
  });
  return files;
}

// What a kill leaves: the step does not happen (a write has written half its bytes) and nothing
// after it runs, no clean-up either.
struct Killed {};
inline std::error_code KillHere(const FileStep&) {
  throw Killed{};
}

// The error each kind of step meets in practice: a full disk for a write or a link (a folder with
// no room for one more name), a rename refused (a target held open elsewhere), a failed flush for
// a folder sync, permission refused otherwise.
inline std::error_code UsualError(const FileStep& step) {
  switch (step.operation) {
    case FileOperation::Write:
    case FileOperation::Link:
      return std::make_error_code(std::errc::no_space_on_device);
    case FileOperation::Rename:
      return std::make_error_code(std::errc::device_or_resource_busy);
    case FileOperation::SyncFolder:
      return std::make_error_code(std::errc::io_error);
    default:
      return std::make_error_code(std::errc::permission_denied);
  }
}

inline std::error_code PermissionRefused(const FileStep&) {
  return std::make_error_code(std::errc::permission_denied);
}

// A link refused as the system refuses one to another device; the usual error otherwise.
inline std::error_code LinkAcrossDevices(const FileStep& step) {
  return step.operation == FileOperation::Link ? std::make_error_code(std::errc::cross_device_link)
                                               : UsualError(step);
}

}  // namespace morvane::test

namespace morvane::test {

// The system's files without waiting for the disk. Nothing a test can see differs, and sweeps
// over every step of a transaction stay quick.
class UnsyncedFiles : public FileSystem {
 public:
  std::error_code Read(const std::string& path, std::string& bytes) override {
    return SystemFileSystem().Read(path, bytes);
  }
  std::error_code Write(const std::string& path, const std::string& bytes,
                        const std::string& permissionsOf) override {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << bytes) || !out.flush()) return std::make_error_code(std::errc::io_error);
    std::error_code ec;
    if (!permissionsOf.empty() && std::filesystem::exists(permissionsOf, ec)) {
      std::filesystem::permissions(path, std::filesystem::status(permissionsOf).permissions(), ec);
    }
    return ec;
  }
  std::error_code Link(const std::string& from, const std::string& to) override {
    std::error_code ec;
    if (!std::filesystem::is_directory(to, ec)) std::filesystem::remove(to, ec);
    std::filesystem::create_hard_link(from, to, ec);
    return ec;
  }
  std::error_code Rename(const std::string& from, const std::string& to) override {
    return SystemFileSystem().Rename(from, to);
  }
  std::error_code Remove(const std::string& path) override {
    return SystemFileSystem().Remove(path);
  }
  std::error_code SyncFolder(const std::string&) override { return {}; }
  bool Exists(const std::string& path) override { return SystemFileSystem().Exists(path); }
};

}  // namespace morvane::test
