/*
 * Checks the path helpers in two groups. The first works on strings alone and needs no disk. The
 * second runs inside a TempDir, because existence tests, folder creation and the matching of
 * script paths depend on what is really there.
 */
#include "base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_dir.h"

namespace morvane {
namespace {

using test::TempDir;

TEST(Paths, FolderPathEndsWithExactlyOneSeparator) {
  const std::string sep(1, PathSeparator());
  EXPECT_EQ(FolderPath("a"), "a" + sep);
  // A separator of either kind at the end counts and is kept as given, so nothing is doubled or
  // converted.
  EXPECT_EQ(FolderPath("a/"), "a/");
  EXPECT_EQ(FolderPath("a\\"), "a\\");
  EXPECT_EQ(JoinPath(FolderPath("a"), "b.txt"), "a" + sep + "b.txt");
}

TEST(Paths, SplitPathGivesFolderTitleAndExtension) {
  const PathParts parts = SplitPath("/x/y/app.Rc");
  EXPECT_EQ(parts.folder, "/x/y/");
  EXPECT_EQ(parts.title, "app");
  EXPECT_EQ(parts.extension, ".Rc");
  EXPECT_EQ(SplitPath("noext").extension, "");
  // Only the last dot starts the extension; earlier dots and spaces stay in the title.
  EXPECT_EQ(SplitPath("my icon.small.png").title, "my icon.small");
}

TEST(Paths, FolderOfFileIsTheCurrentFolderForABareName) {
  const std::string sep(1, PathSeparator());
  EXPECT_EQ(FolderOfFile("/x/y/app.rc"), "/x/y/");
  EXPECT_EQ(FolderOfFile("app.rc"), "." + sep);
}

TEST(Paths, ExistenceTestsTellFilesFromFolders) {
  TempDir dir;
  const std::string file = dir.Write("f.txt", "x");
  EXPECT_TRUE(IsExistingFile(file));
  EXPECT_FALSE(IsExistingFolder(file));
  EXPECT_TRUE(IsExistingFolder(dir.Folder()));
  EXPECT_FALSE(IsExistingFile(dir.Folder()));
  EXPECT_FALSE(IsExistingFile(dir.File("absent")));
}

TEST(Paths, CreateFolderMakesOnlyTheLastComponent) {
  TempDir dir;
  EXPECT_TRUE(CreateFolder(FolderPath(dir.File("one"))));
  EXPECT_TRUE(IsExistingFolder(dir.File("one")));
  EXPECT_FALSE(CreateFolder(dir.File("two/three")));
  EXPECT_FALSE(IsExistingFolder(dir.File("two")));
}

TEST(Paths, ScriptPathsBecomeNativeAndResolveWithoutRegardToCase) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "res");
  const std::string strip = dir.Write("res/toolbar.bmp", "BM");
  // The literal holds two backslashes, as a script's quoted string does; the pair becomes one
  // separator, and the result takes the spelling found on disk.
  EXPECT_EQ(NativeScriptPath(dir.Folder(), "res\\\\Toolbar.bmp"), strip);
  EXPECT_EQ(NativeScriptPath(dir.Folder(), "RES\\\\TOOLBAR.BMP"), strip);
  EXPECT_EQ(NativeScriptPath(dir.Folder(), strip), strip);
  // With no match on disk, the script's own spelling is kept.
  EXPECT_EQ(NativeScriptPath(dir.Folder(), "res\\\\missing.bmp"), dir.File("res/missing.bmp"));
}

#ifndef _WIN32
// A drive letter names a place on another system: never a folder below the current one.
TEST(Paths, DriveLetterPathsOfAScriptLieOutsideEveryFolderHere) {
  TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  // The current folder moves so that a real C:/art/bar.bmp lies below it: a path taken as relative
  // would find that file.
  std::filesystem::current_path(dir.Path());
  std::filesystem::create_directories("C:/art");
  dir.Write("C:/art/bar.bmp", "BM");
  const std::string native = NativeScriptPath(dir.File("project"), "C:\\\\art\\\\bar.bmp");
  std::filesystem::current_path(before);
  EXPECT_EQ(native, "/C:/art/bar.bmp");
}
#endif

}  // namespace
}  // namespace morvane
