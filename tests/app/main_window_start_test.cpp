/*
 * Drives the main window through start, the update command and the options command, and checks
 * what each leaves behind. A test prepares the fixture first, sets onDialog when something must be
 * clicked in a dialog, and then calls OnInitDialog or Dispatch. Results are read from the recorded
 * messages and dialogs, the settings store, the files in the data folder and the editor.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/command_ids.h"
#include "editing/startup.h"
#include "update/update_schedule.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

// findChild matches the type as well as the object name, so the name must be one the dialog gives
// to a QPushButton.
QPushButton* Button(QDialog& dialog, const char* name) {
  return dialog.findChild<QPushButton*>(name);
}

TEST(MainWindowStart, FirstRunShowsTheMessageThenOptionsAndApplyConfirms) {
  WindowFixture fixture(false);
  TestWindow& window = fixture.Window();
  // Starts as true so that the check below also fails when the handler never runs.
  bool cancelEnabled = true;
  // The handler acts as the person at the dialog, so it must be set before OnInitDialog opens one.
  window.onDialog = [&](QDialog& options) {
    cancelEnabled = Button(options, "cancelButton")->isEnabled();
    Button(options, "applyButton")->click();
  };
  window.OnInitDialog();

  // Comparing the whole list also shows that no second message appeared.
  const std::vector<ScriptedUi::Shown> shown{{MessageKind::Information, kFirstRunMessage}};
  EXPECT_EQ(fixture.ui.shown, shown);
  EXPECT_EQ(window.dialogsRun, std::vector<QString>{"morvane::CDlgOptions"});
  EXPECT_FALSE(cancelEnabled);
  EXPECT_FALSE(settings::IsFirstRun(fixture.store));
}

// With no handler set nothing clicks Apply, so the settings must still count as a first run.
TEST(MainWindowStart, FirstRunOptionsClosedWithoutApplyConfirmsNothing) {
  WindowFixture fixture(false);
  fixture.Window().OnInitDialog();
  EXPECT_EQ(fixture.Window().dialogsRun, std::vector<QString>{"morvane::CDlgOptions"});
  EXPECT_TRUE(settings::IsFirstRun(fixture.store));
}

TEST(MainWindowStart, ConfirmedSettingsStartWithoutMessageOrDialog) {
  WindowFixture fixture;
  fixture.Window().OnInitDialog();
  EXPECT_TRUE(fixture.ui.shown.empty());
  EXPECT_TRUE(fixture.Window().dialogsRun.empty());
  EXPECT_EQ(fixture.Window().GetEditor().m_tempFolder, fixture.data.Folder() + "temp/");
}

TEST(MainWindowStart, ADueUpdateCheckRunsAfterTheFirstRunOptions) {
  // The second argument makes the update check due, so both dialogs are wanted, and in this order.
  WindowFixture fixture(false, true);
  fixture.Window().OnInitDialog();
  EXPECT_EQ(fixture.Window().dialogsRun,
            (std::vector<QString>{"morvane::CDlgOptions", "morvane::CDlgChkUpdates"}));
  EXPECT_FALSE(IsAutoCheckDue(fixture.store, std::chrono::system_clock::now()))
      << "the check's date is stored";
}

TEST(MainWindowStart, WithoutAnUpdateAddressTheDueCheckNeverRuns) {
  WindowFixture fixture(true, true);
  fixture.updateUrl = "";
  fixture.Window().OnInitDialog();
  EXPECT_TRUE(fixture.Window().dialogsRun.empty());
  // "none" is the fallback for a key without a value, so getting it back shows that no date was
  // written.
  EXPECT_EQ(fixture.store.GetString(kAutoCheckSection, settings::kAutoCheckDays, "none"), "none")
      << "no date of a check that did not run";
}

TEST(MainWindowUpdates, CheckForUpdatesAsksTheServerOnlyWithAnAddress) {
  struct Case {
    std::string url;
    std::vector<QString> dialogs;
    std::vector<ScriptedUi::Shown> shown;
  };
  const Case cases[] = {
      {"http://127.0.0.1:9/update.ini", {"morvane::CDlgChkUpdates"}, {}},
      {"", {}, {{MessageKind::Information, "No update address is configured."}}},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the recorded dialogs and messages of the previous one out
    // of the comparison.
    WindowFixture fixture;
    fixture.updateUrl = c.url;
    fixture.Window().Dispatch(kCommandCheckForUpdates);
    EXPECT_EQ(fixture.Window().dialogsRun, c.dialogs) << c.url;
    EXPECT_EQ(fixture.ui.shown, c.shown) << c.url;
  }
}

TEST(MainWindowOptions, ApplyWritesTheFieldsIntoSettingsAndEditor) {
  WindowFixture fixture;
  TestWindow& window = fixture.Window();
  window.OnInitDialog();
  // Typed without a closing slash, which Apply adds: "mytemp" is stored as "mytemp/".
  const std::string typed = fixture.data.Folder() + "mytemp";
  window.onDialog = [&](QDialog& options) {
    EXPECT_TRUE(Button(options, "cancelButton")->isEnabled());
    options.findChild<QLineEdit*>("tempFolderEdit")->setText(QString::fromStdString(typed));
    options.findChild<QCheckBox*>("replaceOriginalCheck")->setChecked(false);
    Button(options, "applyButton")->click();
  };
  window.Dispatch(kCommandOptions);

  EXPECT_EQ(fixture.store.GetString("Config", settings::kTempFolder, ""), typed + "/");
  // The fallback of -1 tells a missing key from the 0 that the cleared box must write.
  EXPECT_EQ(fixture.store.GetInt(settings::kConfig, settings::kReplaceOriginal, -1), 0);
  EXPECT_EQ(window.GetEditor().m_tempFolder, typed + "/");
  EXPECT_EQ(window.GetEditor().m_replaceOriginal, 0);
  EXPECT_EQ(ReadBytes(fixture.data.File("idfiles.txt")), fixture.data.Folder() + "afxres.h\r\n");
}

TEST(MainWindowOptions, CancelWritesNothing) {
  WindowFixture fixture;
  TestWindow& window = fixture.Window();
  window.OnInitDialog();
  // Read after OnInitDialog, so that what the start itself sets does not count as a change made by
  // the dialog.
  const std::string tempBefore = window.GetEditor().m_tempFolder;
  const auto valuesBefore = fixture.store.Values().size();
  window.onDialog = [&](QDialog& options) {
    options.findChild<QLineEdit*>("tempFolderEdit")->setText("elsewhere");
    Button(options, "cancelButton")->click();
  };
  window.Dispatch(kCommandOptions);

  EXPECT_EQ(fixture.store.Values().size(), valuesBefore);
  EXPECT_EQ(window.GetEditor().m_tempFolder, tempBefore);
  EXPECT_FALSE(std::filesystem::exists(fixture.data.File("idfiles.txt")));
}

// The list opens with one default row and Add appends extra.h after it. The first Delete selects
// the default row and the second removes it, so the file written by Apply holds extra.h alone.
TEST(MainWindowOptions, AddAndDeleteRowsOfSymbolFiles) {
  WindowFixture fixture;
  TestWindow& window = fixture.Window();
  // The answer for the file choice that Add asks for; it must be queued before the dialog runs.
  fixture.ui.choices.push_back("/project/extra.h");
  window.onDialog = [&](QDialog& options) {
    Button(options, "addIdFileButton")->click();
    Button(options, "deleteIdFileButton")
        ->click();  // nothing selected yet: only selects the first row
    Button(options, "deleteIdFileButton")->click();
    Button(options, "applyButton")->click();
  };
  window.Dispatch(kCommandOptions);
  EXPECT_EQ(ReadBytes(fixture.data.File("idfiles.txt")), "/project/extra.h\r\n");
}

}  // namespace
}  // namespace morvane::test
