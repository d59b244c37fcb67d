#include "base/durable_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_error.h"
#include "temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A failed replacement is told of the file the person named, never of the copy staged beside it.
TEST(ReplaceFileDurably, AFailureNamesTheFileAndLeavesItAsItWas) {
  struct Case {
    const char* what;
    const char* name;
    bool folder;  // a folder stands at the name
    std::string told;
  };
  TempDir dir;
  const std::string missing = dir.File("missing/strip.bmp");
  const std::string taken = dir.File("strip.bmp");
  const Case cases[] = {
      {"its folder is missing", "missing/strip.bmp", false,
       FileError(missing, std::make_error_code(std::errc::no_such_file_or_directory)).what()},
      {"a folder in its place", "strip.bmp", true, taken + " is a folder."},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File(c.name);
    if (c.folder) fs::create_directory(path);
    try {
      ReplaceFileDurably(path, "new bytes");
      ADD_FAILURE() << c.what << ": no error";
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(), c.told) << c.what;
      EXPECT_EQ(error.Path(), path) << c.what;
    }
    EXPECT_EQ(fs::is_directory(path), c.folder) << c.what;
    EXPECT_FALSE(fs::exists(path + ".morvane-new")) << c.what;
  }
}

}  // namespace
}  // namespace morvane
