/*
 * Checks how command-line arguments become a parsed result and how a started window acts on that
 * result. The first tests call the parser directly with real files in a temporary folder. The
 * later ones build a StartedWindow, whose constructor writes a small project and initialises the
 * window, and then call OpenStartFile with a path and a toolbar ID. They read the outcome from the
 * editor's fields, the window's title and the messages and dialogs the fixture recorded.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <filesystem>

#include "app/command_ids.h"
#include "picture_fixture.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

struct ParseCase {
  const char* name;
  QStringList arguments;  // after the program's name
  // Empty when parsing asks for no exit. In the table, help and version give 0 and wrong arguments
  // give 2.
  std::optional<int> exitCode;
  bool isError;
  QString textStart;  // of what is printed; empty: nothing is
  std::string path;   // relative to the folder, empty for none
  std::string toolbarId;
};

TEST(CommandLine, ReadsFileAndToolbarOrEndsWithText) {
  TempDir folder;
  // The script must exist even though it is empty, because a path without a file ends with exit
  // code 2, as the "missing file" case shows.
  folder.Write("app.rc", "");
  const QString script = QString::fromStdString(folder.File("app.rc"));
  const ParseCase cases[] = {
      {"nothing", {}, std::nullopt, false, "", "", ""},
      {"script", {script}, std::nullopt, false, "", "app.rc", ""},
      {"script and toolbar",
       {script, "IDR_MAINFRAME"},
       std::nullopt,
       false,
       "",
       "app.rc",
       "IDR_MAINFRAME"},
      {"help", {"--help"}, 0, false, "Usage: ", "", ""},
      {"version", {"--version"}, 0, false, "morvane 1.500\n", "", ""},
      {"three arguments", {script, "A", "B"}, 2, true, "morvane: too many arguments", "", ""},
      {"missing file",
       {script + ".not"},
       2,
       true,
       "morvane: " + script + ".not: no such file",
       "",
       ""},
      {"unknown option", {"--bogus"}, 2, true, "morvane: Unknown option 'bogus'.", "", ""},
  };
  for (const ParseCase& c : cases) {
    const CommandLine line = ParseCommandLine(QStringList{"morvane"} + c.arguments);
    EXPECT_EQ(line.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(line.isError, c.isError) << c.name;
    EXPECT_EQ(line.text.left(c.textStart.size()), c.textStart) << c.name;
    // An empty prefix matches whatever text there is, so the cases that should print nothing need
    // this check as well.
    if (c.textStart.isEmpty()) {
      EXPECT_TRUE(line.text.isEmpty()) << c.name;
    }
    EXPECT_EQ(line.path, c.path.empty() ? "" : folder.File(c.path)) << c.name;
    EXPECT_EQ(line.toolbarId, c.toolbarId) << c.name;
  }
}

TEST(CommandLine, ARelativePathIsMadeAbsolute) {
  TempDir folder;
  folder.Write("app.rc", "");
  // The current folder belongs to the whole process. It is put back before the expectation, so
  // later tests run from where they started even when this one fails.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.Folder())));
  const CommandLine line = ParseCommandLine({"morvane", "app.rc"});
  QDir::setCurrent(before);
  EXPECT_EQ(std::filesystem::path(line.path), std::filesystem::path(folder.File("app.rc")));
}

// The option counts at a later position too ("app.rc -v"), but must match as a whole: "--helpme"
// is not "--help".
TEST(CommandLine, OnlyHelpAndVersionNeedNoDisplay) {
  const std::pair<std::vector<const char*>, bool> cases[] = {
      {{"morvane", "--help"}, true},       {{"morvane", "-h"}, true},
      {{"morvane", "app.rc", "-v"}, true}, {{"morvane", "--version"}, true},
      {{"morvane", "app.rc"}, false},      {{"morvane"}, false},
      {{"morvane", "--helpme"}, false},
  };
  for (const auto& [argv, textOnly] : cases) {
    EXPECT_EQ(AsksOnlyForText(static_cast<int>(argv.size()), argv.data()), textOnly) << argv.back();
  }
}

// A window started with a file, as `morvane FILE [TOOLBAR_ID]` starts it.
struct StartedWindow : WindowFixture {
  StartedWindow() {
    std::filesystem::create_directories(project.Path() / "res");
    SavePicture(MakeStrip(16, 15, {kRed, kGreen}, kCorner), project.File("res/bar.bmp"));
    project.Write("resource.h", "#define IDR_BAR 128\r\n#define IDR_TOOLS 129\r\n");
    // The script holds two backslashes in the bitmap's path, which a resource script reads as one:
    // res\bar.bmp. IDR_BAR has two buttons and IDR_TOOLS one, and the tests below count on both
    // numbers.
    script = project.Write("app.rc",
                           "IDR_BAR BITMAP \"res\\\\bar.bmp\"\r\nIDR_BAR TOOLBAR 16, 15\r\n"
                           "BEGIN\r\n BUTTON ID_K\r\n BUTTON ID_L\r\nEND\r\n"
                           "IDR_TOOLS TOOLBAR 16, 15\r\nBEGIN\r\n BUTTON ID_M\r\nEND\r\n");
    Window().OnInitDialog();
  }

  TempDir project;
  std::string script;
};

TEST(CommandLine, AScriptOpensAndItsToolbarIsScanned) {
  StartedWindow started;
  Editor& editor = started.Window().GetEditor();
  started.Window().OpenStartFile(started.script, "IDR_BAR");
  EXPECT_EQ(editor.m_scriptPath, started.script);
  EXPECT_EQ(editor.m_currentToolbar, "IDR_BAR");
  // ID_K and ID_L; the button of IDR_TOOLS must not be among them.
  EXPECT_EQ(editor.m_buttons.size(), 2u);
  EXPECT_EQ(started.Window().windowTitle(), "app.rc [IDR_BAR]");
  EXPECT_TRUE(started.ui.shown.empty());
}

TEST(CommandLine, AScriptWithoutToolbarOnlyOpens) {
  StartedWindow started;
  Editor& editor = started.Window().GetEditor();
  started.Window().OpenStartFile(started.script, "");
  EXPECT_EQ(editor.m_scriptPath, started.script);
  EXPECT_TRUE(editor.m_currentToolbar.empty());
  // The IDs are listed without a scan: IDR_BAR and IDR_TOOLS make 2.
  EXPECT_EQ(started.Window().findChild<QComboBox*>("toolbarIdCombo")->count(), 2);
}

TEST(CommandLine, AnUnknownToolbarIsReportedAsScanReportsIt) {
  StartedWindow started;
  started.Window().OpenStartFile(started.script, "IDR_NONE");
  EXPECT_TRUE(started.Window().GetEditor().m_buttons.empty());
  // Stops the test here when no message was shown, since back() on an empty list is undefined.
  ASSERT_FALSE(started.ui.shown.empty());
  EXPECT_EQ(started.ui.shown.back().text, "Cannot scan resource file");
}

TEST(CommandLine, ABitmapOpensInImageListModeAsOpenDoes) {
  StartedWindow started;
  const std::string bitmap = started.project.File("res/bar.bmp");
  started.Window().OpenStartFile(bitmap, "IDR_BAR");
  EXPECT_EQ(started.Window().windowTitle(), "bar.bmp");
  // Exactly one dialog may run, so an extra one fails the test as much as a missing one.
  EXPECT_EQ(started.Window().dialogsRun, std::vector<QString>{"morvane::CDlgNewToolbar"});
  EXPECT_EQ(started.Window().GetEditor().m_imageListPath, bitmap);
  EXPECT_TRUE(started.Window().GetEditor().m_currentToolbar.empty()) << "no scan of a bitmap";
}

}  // namespace
}  // namespace morvane::test
