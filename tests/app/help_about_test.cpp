/*
 * Checks the help and about dialogs and the program icon by their texts, links and pixels. Where a
 * command opens the dialog, the window's onDialog callback copies what is needed into local
 * variables, and the checks run after Dispatch has returned. The remaining tests build the about
 * dialog directly, read the window's icon, or compare the help text with the accelerator table.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "app/about_dlg.h"
#include "app/accelerator_table.h"
#include "app/command_ids.h"
#include "app/dlg_help.h"
#include "app/link_label.h"
#include "app/program_icon.h"
#include "build_settings.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

TEST(HelpAndAbout, HelpShowsTheShortcutsReadOnly) {
  WindowFixture fixture;
  QString text;
  bool readOnly = false;
  // Text and flag are copied out here, so no pointer into the dialog is used once Dispatch
  // returns.
  fixture.Window().onDialog = [&](QDialog& help) {
    const auto* box = help.findChild<QPlainTextEdit*>("shortcutsText");
    text = box->toPlainText();
    readOnly = box->isReadOnly();
  };
  fixture.Window().Dispatch(kCommandHelp);
  EXPECT_EQ(fixture.Window().dialogsRun, std::vector<QString>{"morvane::CDlgHelp"});
  EXPECT_TRUE(readOnly);
  EXPECT_TRUE(text.startsWith("Morvane accelerators list:\n F1\t\tHelp: open this window\n"));
  EXPECT_TRUE(text.endsWith("hold CTRL key \n to replace image in button."));
}

// Every key the help names is one the main window answers to.
TEST(HelpAndAbout, HelpNamesOnlyKeysTheWindowHas) {
  QList<QKeySequence> bound;
  for (const Accelerator& accelerator : Accelerators()) bound << accelerator.key;
  int named = 0;
  for (const QString& line : QString(kHelpText).split("\r\n")) {
    // Only lines with two tabs name a key: " F1\t\tHelp: ..." gives "F1" after trimming. Headings
    // and notes are skipped.
    if (!line.contains("\t\t")) continue;
    const QString key = line.section("\t\t", 0, 0).trimmed();
    EXPECT_TRUE(bound.contains(QKeySequence::fromString(key))) << key.toStdString();
    ++named;
  }
  // Without this, a changed line format would skip all lines and the test would pass having
  // compared nothing.
  EXPECT_GT(named, 0);
}

TEST(HelpAndAbout, AboutLinksToHomePageAndForum) {
  WindowFixture fixture;
  std::vector<std::pair<QString, QString>> links;
  fixture.Window().onDialog = [&](QDialog& about) {
    // The order of the names here fixes the order of the pairs in `expected`.
    for (const char* name : {"homePageLink", "supportForumLink"}) {
      const auto* link = about.findChild<LinkLabel*>(name);
      links.emplace_back(link->text(), link->Address());
    }
  };
  fixture.Window().Dispatch(kCommandAbout);
  // The anchor in the label's text points to "#", so the real address is compared through
  // Address().
  const std::vector<std::pair<QString, QString>> expected{
      {QString("<a href=\"#\">%1</a>").arg(build::HomePageUrl), build::HomePageUrl},
      {"<a href=\"#\">Support Forum</a>", build::SupportForumUrl},
  };
  EXPECT_EQ(links, expected);
}

TEST(ProgramIcon, TheWindowsShowTheProgramsOwnIconAtEverySize) {
  WindowFixture fixture;
  const QIcon icon = fixture.Window().windowIcon();
  QList<QSize> sizes;
  for (const int side : kProgramIconSizes) sizes << QSize(side, side);
  // The order counts too: the icon must list its sizes as kProgramIconSizes does.
  EXPECT_EQ(icon.availableSizes(), sizes);
  for (const QSize& size : sizes) {
    const QImage drawn = icon.pixmap(size).toImage();
    ASSERT_EQ(drawn.size(), size);
    // A transparent corner and an opaque centre show that a picture was drawn at this size. At
    // side 32 the pixels are (0, 0) and (16, 16).
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0) << "rounded corner, size " << size.width();
    EXPECT_EQ(qAlpha(drawn.pixel(size.width() / 2, size.height() / 2)), 255) << size.width();
  }
}

TEST(HelpAndAbout, LinksWithoutAnAddressAreHidden) {
  CAboutDlg about(nullptr, "https://home.example/", "");
  about.show();
  // A child widget counts as visible only while its window is shown. Without showing the dialog,
  // the check for the hidden link would pass for the wrong reason.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_TRUE(about.findChild<LinkLabel*>("homePageLink")->isVisible());
  EXPECT_FALSE(about.findChild<LinkLabel*>("supportForumLink")->isVisible());
}

TEST(HelpAndAbout, AboutNamesTheLicence) {
  CAboutDlg about;
  QStringList texts;
  // The texts of all labels are joined, so the test doesn't depend on which label holds the
  // licence.
  for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.join("\n").contains("MIT License")) << texts.join("\n").toStdString();
}

}  // namespace
}  // namespace morvane::test
