/*
 * Adapts the throwing functions for durable files to the FileSystem interface, which reports error
 * codes. Caught does the translation, and one shared object without state serves every caller.
 */
#include "base/file_system.h"

#include <filesystem>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "base/text_file.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

template <typename Operation>
std::error_code Caught(Operation operation) {
  // Only FileError becomes a code; any other exception passes through to the caller.
  try {
    operation();
  } catch (const FileError& error) {
    return error.Code();
  }
  return {};
}

class SystemFiles : public FileSystem {
 public:
  std::error_code Read(const std::string& path, std::string& bytes) override {
    bool opened = false;
    if (const std::error_code ec = Caught([&] { opened = ReadFileBytes(path, bytes); })) return ec;
    // A false result without an exception leaves the reason in errno, so nothing may run between
    // the read and this line.
    return opened ? std::error_code() : LastFileError(path).Code();
  }

  std::error_code Write(const std::string& path, const std::string& bytes,
                        const std::string& permissionsOf) override {
    if (const std::error_code ec = Caught([&] { WriteFileDurably(path, bytes); })) return ec;
    std::error_code ec;
    // A missing permissionsOf file is no error: exists clears ec, and the new file keeps its
    // default permissions.
    if (!permissionsOf.empty() && fs::exists(permissionsOf, ec)) {
      fs::permissions(path, fs::status(permissionsOf, ec).permissions(), ec);
    }
    return ec;
  }

  std::error_code Link(const std::string& from, const std::string& to) override {
    return Caught([&] { LinkDurably(from, to); });
  }

  std::error_code Rename(const std::string& from, const std::string& to) override {
    return Caught([&] { RenameOver(from, to); });
  }

  std::error_code Remove(const std::string& path) override {
    std::error_code ec;
    fs::remove(path, ec);
    return ec;
  }

  std::error_code SyncFolder(const std::string& folder) override {
    // Qualified, as the plain name would find this member instead of the free function.
    return Caught([&] { morvane::SyncFolder(folder); });
  }

  bool Exists(const std::string& path) override {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing.
    return fs::exists(fs::symlink_status(path, ec));
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static SystemFiles files;
  return files;
}

bool LinksRefused(std::error_code ec) {
  using std::errc;
  for (const errc refusal :
       {errc::cross_device_link, errc::operation_not_permitted, errc::not_supported,
        errc::operation_not_supported, errc::too_many_links, errc::function_not_supported}) {
    // Comparing with errc goes through the code's category, so codes from Windows and from errno
    // can both match. Success matches none, and the caller sees it as not refused.
    if (ec == refusal) return true;
  }
  return false;
}

}  // namespace morvane
