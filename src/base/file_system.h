#pragma once

#include <string>
#include <system_error>

namespace morvane {

// The file operations that put a set of project files in place: a seam, so that tests can make
// any one of them fail, or stop the program there.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::error_code Read(const std::string& path, std::string& bytes) = 0;
  // Creates or replaces the file with the bytes and flushes it to the disk. It takes the
  // permissions of permissionsOf when that names an existing file.
  virtual std::error_code Write(const std::string& path, const std::string& bytes,
                                const std::string& permissionsOf) = 0;
  // Gives the existing file from a second name, to, a hard link sharing its bytes and permissions,
  // once its bytes are on the disk; a file already named to is replaced, as a write replaces it.
  virtual std::error_code Link(const std::string& from, const std::string& to) = 0;
  // Puts from in place of to in one step.
  virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
  // Removing a file that is not there succeeds.
  virtual std::error_code Remove(const std::string& path) = 0;
  // Flushes the folder's entries to the disk.
  virtual std::error_code SyncFolder(const std::string& folder) = 0;
  virtual bool Exists(const std::string& path) = 0;
};

// The operating system's files.
FileSystem& SystemFileSystem();

// Whether a link failed because the file system keeps none there (another device, a file system
// without links, a file with all the links it may have), so that a copy will do instead.
bool LinksRefused(std::error_code ec);

}  // namespace morvane
