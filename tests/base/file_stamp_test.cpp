/*
 * Takes stamps of one file while its size and time are changed separately, so that each is shown
 * to matter alone.
 */
#include "base/file_stamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(StampOf, ChangesWithTheFilesSizeOrTimeAndIsNothingForWhatIsNoFile) {
  TempDir dir;
  const std::string file = dir.Write("a.bmp", "1234");
  const std::optional<FileStamp> first = StampOf(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size, 4u);
  EXPECT_EQ(StampOf(file), first) << "unchanged";
  const auto written = fs::last_write_time(file);
  dir.Write("a.bmp", "5678");
  // The time is set explicitly, since two quick writes could otherwise get the same one.
  fs::last_write_time(file, written + std::chrono::seconds(1));
  EXPECT_NE(StampOf(file), first) << "same size, later time";
  dir.Write("a.bmp", "12345");
  // Restoring the first time leaves size, 5 against 4, as the only difference.
  fs::last_write_time(file, written);
  EXPECT_NE(StampOf(file), first) << "same time, other size";
  EXPECT_FALSE(StampOf(dir.File("absent.bmp")));
  EXPECT_FALSE(StampOf(dir.Folder()));
}

}  // namespace
}  // namespace morvane
