#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/file_lock.h"

namespace morvane {

// A folder of one editor's own inside the temp folder the person chose, for its working files
// (the per-button pictures, resized copies, the rewritten script and header): editors that share a
// temp folder, two windows or two command line runs, never write each other's files, and the temp
// folder's own files are never touched. It is noted in the temp folder's record and held, by a lock
// on a file in it, while it lives; it is removed with everything in it at its end, and one left by
// a run that crashed is removed by ClearTempFolder once no one holds it.
class WorkFolder {
 public:
  // Makes the folder in tempFolder (with trailing separator). Throws FileError, naming the folder
  // it tried, when it cannot be made.
  explicit WorkFolder(const std::string& tempFolder);
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::string& TempFolder() const { return m_tempFolder; }
  const std::string& Folder() const { return m_folder; }  // with trailing separator

 private:
  std::string m_tempFolder;
  std::string m_folder;
  std::unique_ptr<FileLock> m_lock;
};

// Makes a new folder in the temp folder (with trailing separator) for files the person keeps, as
// a Generate that replaces no project file leaves its files: never recorded, so that no clearing
// removes it, and no editor's. Returns it with a trailing separator. Throws FileError, naming the
// folder it tried, when none can be made.
std::string MakeKeptFolder(const std::string& tempFolder);

// The record's line for a work folder: its name with a slash, so that a plain file of that name
// is never taken for it.
std::string WorkFolderRecordName(const std::string& name);

// Whether the folder is a work folder whose editor has ended: it holds the lock file and no one
// holds that.
bool IsAbandonedWorkFolder(const std::string& folder);

// The work folders of one editor, one in each temp folder it has written into, each made on first
// use and removed when the editor ends.
class WorkFolders {
 public:
  // The work folder in the temp folder. When none can be made, the folder it was to be: a write
  // into it then fails, and is told, as a write into any missing folder. Nothing is made for an
  // editor without a temp folder (empty).
  std::string In(const std::string& tempFolder);

 private:
  std::vector<std::unique_ptr<WorkFolder>> m_folders;
};

}  // namespace morvane
