/*
 * Checks that a group of files is replaced together or not at all, and that a backup copy is made
 * beside a file. The fixture sets up two new files and the two old ones they replace; the tests
 * then look at the content, permissions, links, number of files and messages.
 */
#include "rcwrite/file_replacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/scripted_ui.h"
#include "temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;

// The order of the members matters: dir must exist before the initializers below write into it,
// and script and header before replacements copies their paths.
struct Replacement : testing::Test {
  TempDir dir;
  ScriptedUi ui;
  std::string script = dir.Write("app.rc", "old script");
  std::string header = dir.Write("resource.h", "old header");
  // Each pair is the source first, then the target it replaces.
  std::vector<FileReplacement> replacements{{dir.Write("new.rc", "new script"), script},
                                            {dir.Write("new.h", "new header"), header}};
  std::size_t FileCount() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()));
  }
};

TEST_F(Replacement, ReplacesEveryTargetAndKeepsItsPermissions) {
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(script, mode);
  ASSERT_TRUE(ReplaceFilesAtomically(replacements, ui));
  EXPECT_EQ(ReadBytes(script), "new script");
  EXPECT_EQ(ReadBytes(header), "new header");
  EXPECT_EQ(fs::status(script).permissions(), mode);
  // Two sources and two targets: the sources are still there after a success.
  EXPECT_EQ(FileCount(), 4u) << "no staged copy is left behind";
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Replacement, ChangesNothingWhenOneTargetCannotBeReplaced) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"a read-only target", [&] { fs::permissions(header, fs::perms::owner_read); }},
      {"a missing source", [&] { fs::remove(replacements[1].source); }},
  };
  for (const Case& c : cases) {
    c.spoil();
    // Counted after the spoiling, because removing a source takes one file away itself.
    const std::size_t files = FileCount();
    ui.shown.clear();
    EXPECT_FALSE(ReplaceFilesAtomically(replacements, ui)) << c.what;
    // The trouble lies with the second pair, so an unchanged first target shows that it was not
    // replaced ahead of the failure or was put back.
    EXPECT_EQ(ReadBytes(script), "old script") << c.what;
    EXPECT_EQ(FileCount(), files) << c.what;
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
  }
}

TEST_F(Replacement, ReplacesTheFileALinkPointsTo) {
  const std::string link = dir.File("link.rc");
  fs::create_symlink(script, link);
  ASSERT_TRUE(ReplaceFilesAtomically({{replacements[0].source, link}}, ui));
  // Putting the new file at the link's own path would turn the link into a plain file; the target
  // behind it has to change instead.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(script), "new script");
}

TEST(MakeBackup, CopiesBesideTheFileOverAnOlderBackup) {
  TempDir dir;
  const std::string path = dir.Write("app.rc", "second");
  dir.Write("app.rc.old", "first");
  ASSERT_TRUE(MakeBackup(path));
  EXPECT_EQ(ReadBytes(path + ".old"), "second");
  EXPECT_FALSE(MakeBackup(dir.File("missing.rc")));
}

}  // namespace
}  // namespace morvane
