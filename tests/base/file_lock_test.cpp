#include "base/file_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "temp_dir.h"

namespace morvane {
namespace {

using std::chrono::milliseconds;

// One holder at a time, also within a process; the holder's going frees the lock and, where
// the system allows, takes the file with it.
TEST(FileLock, OneHolderAtATimeAndTheNextOnceItGoes) {
  test::TempDir dir;
  const std::string path = dir.File("a.lock");
  auto first = std::make_unique<FileLock>(path);
  ASSERT_EQ(first->Take(milliseconds(0)), LockState::Held);
  FileLock second(path);
  EXPECT_EQ(second.Take(milliseconds(0)), LockState::Busy);
  EXPECT_EQ(second.Take(milliseconds(60)), LockState::Busy) << "still held after trying again";
  EXPECT_EQ(FileLock(dir.File("b.lock")).Take(milliseconds(0)), LockState::Held)
      << "another file is another lock";
  first.reset();
#ifndef _WIN32
  EXPECT_FALSE(std::filesystem::exists(path));
#endif
  EXPECT_EQ(second.Take(milliseconds(0)), LockState::Held);
}

TEST(FileLock, AFileThatCannotBeMadeFailsWithItsName) {
  test::TempDir dir;
  const std::string path = dir.File("missing/a.lock");
  FileLock lock(path);
  EXPECT_EQ(lock.Take(milliseconds(0)), LockState::Failed);
  EXPECT_NE(lock.Error().find(path), std::string::npos) << lock.Error();
}

}  // namespace
}  // namespace morvane
