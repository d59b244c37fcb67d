/*
 * Makes, holds and removes working folders with names of their own inside a temp folder. A
 * WorkFolder keeps a lock on a file in its folder for as long as it lives, and
 * IsAbandonedWorkFolder tries that same lock to learn whether the owner is gone. WorkFolders
 * reuses one WorkFolder for each temp folder.
 */
#include "base/work_folder.h"

#include <filesystem>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "base/file_removal.h"
#include "base/paths.h"
#include "base/temp_folder.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

constexpr char kWorkFolderPrefix[] = "morvane-";
constexpr char kLockName[] = ".morvane-lock";
// Begins with kWorkFolderPrefix as well, so the prefix alone does not tell the two kinds of folder
// apart.
constexpr char kKeptFolderPrefix[] = "morvane-generate-";

std::string FolderName(const std::string& folder) {
  // The path ends in a separator, so filename() alone would be empty; parent_path() drops the
  // separator first.
  return fs::path(folder).parent_path().filename().string();
}

}  // namespace

// Held before it is recorded: a clearing at any moment either does not know it or finds it held.
WorkFolder::WorkFolder(const std::string& tempFolder)
    : m_tempFolder(FolderPath(tempFolder)),
      m_folder(MakeUniqueFolder(m_tempFolder, kWorkFolderPrefix)),
      m_lock(std::make_unique<FileLock>(JoinPath(m_folder, kLockName))) {
  if (m_lock->Take(std::chrono::milliseconds(0)) != LockState::Held) {
    // The destructor does not run when the constructor throws, so the folder is removed here.
    RemoveFolderTree(m_folder);
    throw FileError(m_folder, std::make_error_code(std::errc::io_error));
  }
  RecordTempFile(m_tempFolder, WorkFolderRecordName(FolderName(m_folder)));
}

// Let go first: a folder cannot be removed on Windows while its lock file is open.
WorkFolder::~WorkFolder() {
  m_lock.reset();
  RemoveFolderTree(m_folder);
}

std::string MakeKeptFolder(const std::string& tempFolder) {
  return MakeUniqueFolder(FolderPath(tempFolder), kKeptFolderPrefix);
}

std::string WorkFolderRecordName(const std::string& name) {
  return name + "/";
}

bool IsAbandonedWorkFolder(const std::string& folder) {
  const std::string lock = JoinPath(FolderPath(folder), kLockName);
  std::error_code ec;
  // Tested before the lock is tried, so a folder without the file, or with a link in its place,
  // gives false.
  return fs::is_regular_file(fs::symlink_status(lock, ec)) &&
         FileLock(lock).Take(std::chrono::milliseconds(0)) == LockState::Held;
}

std::string WorkFolders::In(const std::string& tempFolder) {
  if (tempFolder.empty()) return "";
  const std::string temp = FolderPath(tempFolder);
  for (const std::unique_ptr<WorkFolder>& folder : m_folders) {
    if (folder->TempFolder() == temp) return folder->Folder();
  }
  try {
    m_folders.push_back(std::make_unique<WorkFolder>(temp));
  } catch (const FileError& error) {
    // Nothing was added to m_folders, so the next call tries again.
    return FolderPath(error.Path());
  }
  return m_folders.back()->Folder();
}

}  // namespace morvane
