/*
 * These tests follow the settings from a first start to confirmed options. InitialiseFromSettings
 * turns stored values, or defaults, into the editor's folders and switches, while LoadOptions and
 * ApplyOptions carry them to and from an OptionsValues. ApplyOptions writes to three places, the
 * settings store, the editor and the ID file list, and the tests read each one back. In-memory
 * settings and temporary folders keep the cases apart.
 */
#include <gtest/gtest.h>

#include "base/paths.h"
#include "base/settings_keys.h"
#include "base/text_file.h"
#include "editing/options.h"
#include "editing/startup.h"
#include "editor_fixture.h"
#include "rcread/id_file_list.h"

namespace morvane {
namespace {

using test::EditorFixture;
using test::ReadBytes;
using test::TempDir;

// An editor whose data folder does not exist yet, nor the folder above it, as on a first start.
struct FreshStart {
  TempDir home;
  ScriptedUi ui;
  MemorySettingsStore store;
  RecentFileList recent{4};
  // Members are initialised in the order they are declared, and this initialiser uses the four
  // above it, so editor has to stay last.
  Editor editor{ui, store, recent, FolderPath(home.File("share/morvane"))};
};

TEST(Startup, FirstStartCreatesTheFoldersAndAsksForTheOptions) {
  FreshStart f;
  EXPECT_TRUE(InitialiseFromSettings(f.editor));
  // Neither share nor morvane existed, so the whole chain of folders has to be made, not just the
  // last one.
  EXPECT_TRUE(IsExistingFolder(f.home.File("share/morvane")));
  EXPECT_EQ(f.editor.Paths().tempFolder, FolderPath(f.home.File("share/morvane/temp")));
  EXPECT_EQ(f.editor.Library().folder, FolderPath(f.home.File("share/morvane/imgLib")));
  EXPECT_TRUE(IsExistingFolder(f.editor.Paths().tempFolder));
  EXPECT_TRUE(IsExistingFolder(f.editor.Library().folder));
  EXPECT_TRUE(f.editor.Options().replaceOriginal);
  EXPECT_FALSE(f.editor.Options().autoResize);
  EXPECT_EQ(f.ui.shown,
            (std::vector<ScriptedUi::Shown>{{MessageKind::Information, kFirstRunMessage}}));
}

TEST(Startup, ConfirmedSettingsAreTakenAsStoredWithASeparatorAdded) {
  FreshStart f;
  TempDir temp;
  // Stored without a final separator. The editor's copy gains one, while the stored text must stay
  // as it was.
  f.store.WriteString(settings::kConfig, settings::kTempFolder, temp.Path().string());
  f.store.WriteInt(settings::kConfig, settings::kAutoResize, 1);
  f.store.WriteInt(settings::kConfig, settings::kReplaceOriginal, 0);
  // ApplyOptions stores this same value, so the settings look like those left behind once the
  // options were confirmed.
  f.store.WriteInt(settings::kConfig, settings::kVersion, 1500);
  EXPECT_FALSE(InitialiseFromSettings(f.editor));
  EXPECT_EQ(f.editor.Paths().tempFolder, temp.Folder());
  EXPECT_EQ(f.store.GetString(settings::kConfig, settings::kTempFolder, ""), temp.Path().string());
  EXPECT_TRUE(f.editor.Options().autoResize);
  EXPECT_FALSE(f.editor.Options().replaceOriginal);
  EXPECT_TRUE(f.ui.shown.empty());
}

TEST(Options, LoadShowsDefaultsOnFirstRun) {
  EditorFixture f;
  const OptionsValues values = LoadOptions(f.editor);
  EXPECT_EQ(values.tempFolder, f.data.Folder() + "temp");
  EXPECT_EQ(values.libraryFolder, f.data.Folder() + "imgLib");
  EXPECT_EQ(values.recentListSize, 4);
  // The options cannot be cancelled before they have been applied once; the test below sees this
  // turn true after ApplyOptions.
  EXPECT_FALSE(values.cancelAllowed);
  EXPECT_EQ(values.idFiles, (std::vector<std::string>{f.data.Folder() + "afxres.h"}));
}

TEST(Options, ApplyWritesTheSettingsTheEditorAndTheIdFileList) {
  EditorFixture f;
  OptionsValues values = LoadOptions(f.editor);
  // One folder lacks the final separator and the next has it, which shows that a separator is
  // added only where none is present.
  values.tempFolder = "/work/tmp";
  values.libraryFolder = "/work/lib/";
  values.autoResize = 1;
  values.replaceOriginal = 0;
  values.recentListSize = 7;
  // The leading spaces and the near duplicate are deliberate: rows are stored one per line without
  // trimming or merging.
  values.idFiles = {"  /x/a.h", "/x/a.h"};
  ApplyOptions(f.editor, values);

  const std::string sep(1, PathSeparator());
  EXPECT_EQ(f.store.GetString(settings::kConfig, settings::kTempFolder, ""), "/work/tmp" + sep);
  EXPECT_EQ(f.store.GetString(settings::kConfig, settings::kLibraryFolder, ""), "/work/lib/");
  EXPECT_EQ(f.store.GetInt(settings::kConfig, settings::kRecentListSize, 0), 7);
  EXPECT_EQ(f.store.GetInt(settings::kConfig, settings::kVersion, 0), 1500);
  EXPECT_EQ(f.editor.Paths().tempFolder, "/work/tmp" + sep);
  EXPECT_TRUE(f.editor.Options().autoResize);
  EXPECT_FALSE(f.editor.Options().replaceOriginal);
  EXPECT_EQ(ReadBytes(IdFileListPath(f.data.Folder())), "  /x/a.h\r\n/x/a.h\r\n");

  const OptionsValues again = LoadOptions(f.editor);
  EXPECT_TRUE(again.cancelAllowed);
  EXPECT_EQ(again.idFiles, values.idFiles) << "rows are read back as written, untrimmed";
}

TEST(Options, FolderChoicesAndRowDeletion) {
  const std::string sep(1, PathSeparator());
  // A final separator is replaced rather than doubled, so both spellings give the same text.
  EXPECT_EQ(ChosenFolderText("/a/b/"), "/a/b" + sep);
  EXPECT_EQ(ChosenFolderText("/a/b"), "/a/b" + sep);

  std::vector<std::string> rows{"a", "b", "c"};
  // An index of -1 means no row is chosen: nothing is removed and 0 comes back. Removing row 1 of
  // three returns 1, where "c" now stands. Removing row 1 when it is the last returns -1.
  EXPECT_EQ(DeleteIdFileRow(rows, -1), 0);
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_EQ(DeleteIdFileRow(rows, 1), 1);
  EXPECT_EQ(rows, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(DeleteIdFileRow(rows, 1), -1);
  EXPECT_EQ(rows, (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace morvane
