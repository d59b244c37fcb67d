/*
 * These tests open scripts and bitmaps through OpenDocument, OpenCommand and OpenRecentFile, and
 * then check what the open left behind in the editor. Project puts a script beside its header in a
 * temporary folder, and EditorFixture supplies an editor whose user interface answers from queued
 * choices and records its messages. The outcome is read from the window, the paths, the mode and
 * the recent list. Queued choices are used up in order, so their order must match the sequence of
 * OpenCommand calls.
 */
#include "editing/script_opening.h"

#include <gtest/gtest.h>

#include "base/paths.h"
#include "editing/project_merge.h"
#include "editor_fixture.h"

namespace morvane {
namespace {

using test::EditorFixture;
using test::TempDir;

// This header has no _APS_NEXT counters, so a test that merges IDs has to write a fuller
// resource.h over it.
constexpr char kHeader[] = "#define IDR_MAINFRAME 128\r\n#define IDR_TOOLS 129\r\n";
constexpr char kScript[] =
    "IDR_MAINFRAME TOOLBAR 16, 15\r\nBEGIN\r\n    BUTTON ID_FILE_NEW\r\nEND\r\n"
    "IDR_TOOLS TOOLBAR 16, 15\r\nBEGIN\r\nEND\r\n";

// The header always lands in the script's own folder under the name resource.h, which is the path
// the editor is expected to derive. The script bytes are written as given, so a caller can pass
// any encoding.
struct Project {
  TempDir dir;
  std::string script;
  explicit Project(const std::string& scriptBytes, const std::string& name = "app.rc") {
    dir.Write("resource.h", kHeader);
    script = dir.Write(name, scriptBytes);
  }
};

// Works for ASCII only: each character becomes its own byte followed by a zero byte. "A" gives FF
// FE 41 00, the first two bytes being the byte order mark.
std::string Utf16Le(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

TEST(OpenDocument, AScriptListsItsToolbarsAndSetsTheState) {
  // Both encodings must give the same result. The upper-case file name also shows that the
  // extension is matched in either case and that the caption keeps the case of the name.
  for (const std::string& bytes : {std::string(kScript), Utf16Le(kScript)}) {
    Project project(bytes, "APP.RC");
    EditorFixture f;
    // Without an entry already in place, the later check for an empty document would prove
    // nothing.
    test::AppendEntry(f.editor, ButtonEntry::Button("ID_OLD"));
    ASSERT_TRUE(OpenDocument(f.editor, project.script));
    EXPECT_EQ(f.editor.Window().caption, "APP.RC");
    EXPECT_EQ(f.editor.Paths().scriptPath, project.script);
    EXPECT_EQ(f.editor.Paths().symbolFilePath, project.dir.File("resource.h"));
    EXPECT_EQ(f.editor.Mode(), OpenMode::Script);
    EXPECT_TRUE(f.editor.Document().Entries().empty());
    EXPECT_EQ(f.editor.Window().toolbarIds,
              (std::vector<std::string>{"IDR_MAINFRAME", "IDR_TOOLS"}));
    EXPECT_EQ(f.recent.Path(0), project.script);
    EXPECT_TRUE(f.ui.shown.empty());
  }
}

TEST(OpenDocument, ABitmapStartsImageListModeAndKeepsTheScript) {
  Project project(kScript);
  EditorFixture f;
  ASSERT_TRUE(OpenDocument(f.editor, project.script));
  const std::string bitmap = project.dir.Write("strip.bmp", "BM");
  ASSERT_TRUE(OpenDocument(f.editor, bitmap));
  EXPECT_EQ(f.editor.Window().caption, "strip.bmp");
  EXPECT_EQ(f.editor.Mode(), OpenMode::ImageList);
  EXPECT_EQ(f.editor.Paths().scriptPath, project.script);
  EXPECT_TRUE(f.editor.Window().toolbarIds.empty());
  // A bitmap is not put in the recent list, so the script stays first and the second slot stays
  // empty.
  EXPECT_EQ(f.recent.Path(0), project.script);
  EXPECT_EQ(f.recent.Path(1), "");
}

TEST(OpenDocument, AskingForAFileAndCancellingChangesNothing) {
  EditorFixture f;
  test::AppendEntry(f.editor, ButtonEntry::Button("ID_KEEP"));
  // An empty path makes OpenDocument ask for a file. No choice is queued here, which counts as
  // cancelling.
  EXPECT_FALSE(OpenDocument(f.editor, ""));
  EXPECT_EQ(f.editor.Document().Entries().size(), 1u);
  EXPECT_EQ(f.editor.Window().caption, "Morvane");
}

TEST(OpenDocument, RecentListFollowsItsSize) {
  Project project(kScript);
  // With no slots nothing is kept and Path(0) is empty. With four, opening the same script twice
  // must still leave just one entry.
  for (int slots : {0, 4}) {
    EditorFixture f(slots);
    OpenDocument(f.editor, project.script);
    OpenDocument(f.editor, project.script);
    EXPECT_EQ(f.recent.Path(0), slots == 0 ? "" : project.script);
    EXPECT_EQ(f.recent.Path(1), "");
  }
}

TEST(OpenDocument, AMissingScriptIsReportedButStillOpenedWithOrWithoutTheList) {
  for (const ToolbarListing listing : {ToolbarListing::Listed, ToolbarListing::Skipped}) {
    TempDir dir;
    EditorFixture f;
    // The result is true even though the file is missing: the error is shown once, and caption and
    // recent list are updated as for a script that exists.
    ASSERT_TRUE(OpenDocument(f.editor, dir.File("gone.rc"), listing));
    EXPECT_EQ(f.editor.Window().caption, "gone.rc");
    EXPECT_EQ(f.ui.shown, (std::vector<ScriptedUi::Shown>{
                              {MessageKind::Error, "Cannot open resource file.\nAborting"}}));
    EXPECT_EQ(f.recent.Path(0), dir.File("gone.rc"));
  }
}

TEST(OpenDocument, WithoutTheListTheScriptIsOpenedAndItsToolbarsAreNotListed) {
  Project project(kScript);
  EditorFixture f;
  f.editor.Window().toolbarIds = {"IDR_OLD"};
  ASSERT_TRUE(OpenDocument(f.editor, project.script, ToolbarListing::Skipped));
  EXPECT_EQ(f.editor.Paths().scriptPath, project.script);
  EXPECT_EQ(f.editor.Mode(), OpenMode::Script);
  EXPECT_TRUE(f.editor.Window().toolbarIds.empty()) << "the earlier script's list goes";
  EXPECT_TRUE(f.ui.shown.empty());
}

TEST(OpenCommand, SetsTheControlsForEachMode) {
  Project project(kScript);
  const std::string bitmap = project.dir.Write("strip.bmp", "BM");
  EditorFixture f;
  // The empty optional stands for a cancelled file dialog. It comes last so that the state left by
  // the bitmap can be checked again afterwards.
  f.ui.choices = {project.script, bitmap, std::nullopt};
  EXPECT_EQ(OpenCommand(f.editor), OpenOutcome::ScriptOpened);
  EXPECT_TRUE(f.editor.Window().scanEnabled);
  EXPECT_FALSE(f.editor.Window().sizeFieldsEnabled);
  EXPECT_EQ(f.editor.Window().rxText, "0");
  EXPECT_EQ(OpenCommand(f.editor), OpenOutcome::BitmapOpened);
  EXPECT_FALSE(f.editor.Window().scanEnabled);
  EXPECT_TRUE(f.editor.Window().sizeFieldsEnabled);
  EXPECT_EQ(OpenCommand(f.editor), OpenOutcome::Cancelled);
  EXPECT_FALSE(f.editor.Window().scanEnabled);
}

// Opening a script after a bitmap, whichever way, is script mode again: Scan on, Merge IDs working.
TEST(OpenDocument, AScriptAfterABitmapReturnsToScriptMode) {
  Project project(kScript);
  // Replaces the header written by Project, because merging IDs needs both counters to be defined.
  project.dir.Write("resource.h", std::string(kHeader) +
                                      "#define _APS_NEXT_RESOURCE_VALUE 130\r\n"
                                      "#define _APS_NEXT_COMMAND_VALUE 32771\r\n");
  const std::string bitmap = project.dir.Write("strip.bmp", "BM");
  for (const bool fromRecentList : {true, false}) {
    SCOPED_TRACE(fromRecentList);
    EditorFixture f;
    f.data.Write("afxres.h", "");
    // Added beforehand so that index 0 names the script. Opening the bitmap does not disturb that
    // entry.
    f.editor.RecentFiles().Add(project.script);
    // The second choice is used only when the script is reopened through OpenCommand; the recent
    // list pass leaves it in the queue.
    f.ui.choices = {bitmap, project.script};
    ASSERT_EQ(OpenCommand(f.editor), OpenOutcome::BitmapOpened);  // New Toolbar then cancelled
    if (fromRecentList) {
      OpenRecentFile(f.editor, 0);
    } else {
      ASSERT_EQ(OpenCommand(f.editor), OpenOutcome::ScriptOpened);
    }
    EXPECT_EQ(f.editor.Mode(), OpenMode::Script);
    EXPECT_TRUE(f.editor.Window().scanEnabled);
    EXPECT_FALSE(f.editor.Window().sizeFieldsEnabled);
    EXPECT_TRUE(MergeIds(f.editor));
  }
}

}  // namespace
}  // namespace morvane
