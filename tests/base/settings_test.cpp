/*
 * Exercises the settings kept in a store and the two features built on them, the recent file list
 * and the clearing of the temp folder. The tests use MemorySettingsStore, so values pass from
 * writer to reader without touching real settings. For clearing, names are first recorded in the
 * folder, and the store then says which folder to clear.
 */
#include <gtest/gtest.h>

#include "base/paths.h"
#include "base/recent_file_list.h"
#include "base/settings_keys.h"
#include "base/settings_store.h"
#include "base/temp_folder.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using test::TempDir;

TEST(SettingsStore, SectionsCompareWithoutRegardToCase) {
  MemorySettingsStore store;
  store.WriteString("Config", settings::kAutoCheckDays, "2026/12/01");
  EXPECT_EQ(store.GetString("config", settings::kAutoCheckDays, ""), "2026/12/01");
  store.WriteInt("config", settings::kVersion, 1500);
  EXPECT_EQ(store.GetInt("CONFIG", settings::kVersion, 0), 1500);
}

TEST(SettingsStore, AbsentKeysGiveTheirDefaults) {
  MemorySettingsStore store;
  EXPECT_EQ(settings::TempFolder(store, "/data/"), "/data/temp");
  EXPECT_EQ(settings::LibraryFolder(store, "/data/"), "/data/imgLib");
  // The expected numbers are written out, so changing a default constant fails here instead of
  // silently changing what users without a stored value get.
  EXPECT_EQ(store.GetInt(settings::kConfig, settings::kReplaceOriginal,
                         settings::kDefaultReplaceOriginal),
            1);
  EXPECT_EQ(store.GetInt(settings::kConfig, settings::kAutoResize, settings::kDefaultAutoResize),
            0);
  EXPECT_EQ(
      store.GetInt(settings::kConfig, settings::kRecentListSize, settings::kDefaultRecentListSize),
      4);
  EXPECT_TRUE(settings::IsFirstRun(store));
  store.WriteInt(settings::kConfig, settings::kVersion, 1499);
  EXPECT_TRUE(settings::IsFirstRun(store));
  store.WriteInt(settings::kConfig, settings::kVersion, 1500);
  EXPECT_FALSE(settings::IsFirstRun(store));
  // As an unsigned number -1 is the largest value, well above 1500, so it does not count as a
  // first run.
  store.WriteInt(settings::kConfig, settings::kVersion, -1);  // compared unsigned
  EXPECT_FALSE(settings::IsFirstRun(store));
}

TEST(SettingsStore, EmptyFolderValuesCountAsAbsent) {
  MemorySettingsStore store;
  store.WriteString(settings::kConfig, settings::kTempFolder, "");
  EXPECT_EQ(settings::TempFolder(store, "/d/"), "/d/temp");
}

TEST(RecentFileList, KeepsMostRecentFirstWithinItsSlots) {
  RecentFileList list(4);
  for (const char* path : {"/a.rc", "/b.rc", "/c.rc", "/d.rc", "/e.rc"}) list.Add(path);
  // Five paths in four slots push out "/a.rc", leaving e, d, c, b. Adding "/c.rc" again moves it
  // to the front without a second entry: c, e, d, b. An index past the last slot gives an empty
  // path.
  EXPECT_EQ(list.Path(0), "/e.rc");
  EXPECT_EQ(list.Path(3), "/b.rc");
  EXPECT_EQ(list.Path(4), "");
  list.Add("/c.rc");
  EXPECT_EQ(list.Path(0), "/c.rc");
  EXPECT_EQ(list.Path(1), "/e.rc");
  EXPECT_EQ(list.Path(3), "/b.rc");
}

TEST(RecentFileList, SizeZeroKeepsNothing) {
  RecentFileList list(0);
  list.Add("/a.rc");
  EXPECT_EQ(list.Path(0), "");
}

TEST(RecentFileList, SurvivesTheStore) {
  MemorySettingsStore store;
  RecentFileList saved(4);
  saved.Add("/one.rc");
  saved.Add("/two.rc");
  saved.Save(store);
  RecentFileList loaded(4);
  loaded.Load(store);
  EXPECT_EQ(loaded.Path(0), "/two.rc");
  EXPECT_EQ(loaded.Path(1), "/one.rc");
  // A file directly in the given folder is shown by its bare name, one elsewhere by its full path,
  // and an empty slot as nothing.
  EXPECT_EQ(loaded.DisplayName(0, "/"), "two.rc");
  EXPECT_EQ(loaded.DisplayName(0, "/elsewhere/"), "/two.rc");
  EXPECT_EQ(loaded.DisplayName(2, "/"), "");
}

TEST(ClearTempFolder, DeletesOnlyTheProgramsOwnFiles) {
  TempDir dir;
  MemorySettingsStore store;
  const std::string own = dir.Write("ID_FILE_NEW.bmp", "x");
  const std::string foreign = dir.Write("thesis.doc", "precious");
  std::filesystem::create_directories(dir.Path() / "sub");
  const std::string inSub = dir.Write("sub/ID_X.bmp", "x");
  RecordTempFile(dir.Folder(), "ID_FILE_NEW.bmp");
  // Records a folder's name as well: clearing must leave the folder and what is in it, even though
  // the name is on record.
  RecordTempFile(dir.Folder(), "sub");

  EXPECT_FALSE(ClearTempFolder(store)) << "nothing is cleared before a temp folder is stored";
  EXPECT_TRUE(IsExistingFile(own));

  store.WriteString(settings::kConfig, settings::kTempFolder, dir.Folder());
  EXPECT_TRUE(ClearTempFolder(store));
  EXPECT_FALSE(IsExistingFile(own));
  EXPECT_TRUE(IsExistingFile(foreign));
  EXPECT_TRUE(IsExistingFile(inSub));
}

TEST(ClearTempFolder, FailsForAFolderThatCannotBeListed) {
  TempDir dir;
  MemorySettingsStore store;
  store.WriteString(settings::kConfig, settings::kTempFolder, dir.File("absent"));
  EXPECT_FALSE(ClearTempFolder(store));
}

}  // namespace
}  // namespace morvane
