/*
 * Replaces files in two phases: each source is copied to a staged file beside its real target, and
 * once all copies stand they are renamed one by one. A failure while staging removes the staged
 * files and leaves the targets alone. A failed rename ends the second phase, and targets renamed
 * before it keep their new bytes.
 */
#include "rcwrite/file_replacement.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/durable_file.h"
#include "base/file_error.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LastFileError(path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw LastFileError(path);
  return bytes;
}

// The file a target names: a link is replaced at the file it points to.
std::string RealTarget(const std::string& target) {
  std::error_code ec;
  if (!fs::is_symlink(target, ec)) return target;
  const fs::path real = fs::canonical(target, ec);
  // A link that points to nothing can't be resolved and is returned as it is.
  return ec ? target : real.string();
}

void RefuseReadOnly(const std::string& target) {
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  // A target that doesn't exist yet passes, since there is nothing to protect.
  if (ec || !fs::exists(status)) return;
  constexpr fs::perms kWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // A rename can succeed over a read-only file where just the folder's permissions count, so the
  // mode is checked beforehand. One write bit is enough: 0444 is refused, 0644 passes.
  if (fs::is_directory(status) || (status.permissions() & kWrite) == fs::perms::none) {
    throw FileError(target, std::make_error_code(std::errc::permission_denied));
  }
}

constexpr char kStagedSuffix[] = ".morvane-new";

// The source's bytes beside the target, ready to be renamed over it.
void WriteStaged(const std::string& source, const std::string& staged, const std::string& target) {
  WriteFileDurably(staged, ReadBytes(source));
  std::error_code ec;
  // The rename brings the staged file's own permissions along, so the target's are copied onto it
  // first. A failure to do so is ignored.
  if (fs::exists(target, ec)) fs::permissions(staged, fs::status(target, ec).permissions(), ec);
}

void RemoveAll(const std::vector<std::string>& paths) {
  std::error_code ec;
  for (const std::string& path : paths) fs::remove(path, ec);
}

}  // namespace

bool ReplaceFilesAtomically(const std::vector<FileReplacement>& replacements, Ui& ui) {
  std::vector<std::string> targets;
  std::vector<std::string> staged;
  try {
    for (const FileReplacement& replacement : replacements) {
      targets.push_back(RealTarget(replacement.target));
      RefuseReadOnly(targets.back());
      // The name is recorded before the file is written, so that a copy that fails halfway is
      // removed too.
      staged.push_back(targets.back() + kStagedSuffix);
      WriteStaged(replacement.source, staged.back(), targets.back());
    }
  } catch (const FileError& error) {
    RemoveAll(staged);
    ui.Message(MessageKind::Error, error.what());
    return false;
  }
  for (std::size_t i = 0; i < staged.size(); ++i) {
    std::error_code ec;
    fs::rename(staged[i], targets[i], ec);
    if (ec) {
      // Staged files before i have already become targets. With three files and a failure at i =
      // 1, the copies 1 and 2 are removed and target 0 stays replaced.
      RemoveAll({staged.begin() + i, staged.end()});
      ui.Message(MessageKind::Error, FileError(targets[i], ec).what());
      return false;
    }
  }
  return true;
}

bool MakeBackup(const std::string& path) {
  std::error_code ec;
  fs::copy_file(path, path + ".old", fs::copy_options::overwrite_existing, ec);
  return !ec;
}

}  // namespace morvane
