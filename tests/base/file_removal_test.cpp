/*
 * Runs the two removal functions on real files in a temporary folder and checks both what is gone
 * and what must remain.
 */
#include "base/file_removal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(RemoveFiles, RemovesEachOneAndSkipsWhatIsNotThere) {
  TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 300; ++i) paths.push_back(dir.Write(std::to_string(i) + ".bmp", "x"));
  // A missing path among the 300 real ones must not stop the removal or raise an error.
  paths.push_back(dir.File("absent.bmp"));
  const std::string kept = dir.Write("kept.bmp", "y");
  RemoveFiles(paths);
  for (const std::string& path : paths) EXPECT_FALSE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::exists(kept));
}

TEST(RemoveFolderTree, RemovesTheFolderWithItsFilesAndSubFolders) {
  TempDir dir;
  const fs::path folder = dir.Path() / "run";
  fs::create_directories(folder / "sub" / "deeper");
  for (const char* name : {"a.bmp", "sub/b.bmp", "sub/deeper/c.bmp"}) {
    std::ofstream(folder / name) << "z";
  }
  // Appending an empty part gives the path a trailing separator, which the function must accept.
  RemoveFolderTree((folder / "").string());
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::exists(dir.Path())) << "only the folder named";
}

}  // namespace
}  // namespace morvane
