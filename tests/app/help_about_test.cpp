#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "app/command_ids.h"
#include "app/link_label.h"
#include "build_settings.h"
#include "window_fixture.h"

namespace morvane::test {
namespace {

TEST(HelpAndAbout, HelpShowsTheShortcutsReadOnly) {
  WindowFixture fixture;
  QString text;
  bool readOnly = false;
  fixture.Window().onDialog = [&](QDialog& help) {
    const auto* box = help.findChild<QPlainTextEdit*>("control1034");
    text = box->toPlainText();
    readOnly = box->isReadOnly();
  };
  fixture.Window().Dispatch(kCommandHelp);
  EXPECT_EQ(fixture.Window().dialogsRun, std::vector<QString>{"morvane::CDlgHelp"});
  EXPECT_TRUE(readOnly);
  EXPECT_TRUE(text.startsWith("Morvane accelerators list:\n F1\t\tHelp: open this window\n"));
  EXPECT_TRUE(text.endsWith("hold CTRL key \n to replace image in button."));
}

TEST(HelpAndAbout, AboutLinksToHomePageAndForum) {
  WindowFixture fixture;
  std::vector<std::pair<QString, QString>> links;
  fixture.Window().onDialog = [&](QDialog& about) {
    for (const char* name : {"control1031", "control1046"}) {
      const auto* link = about.findChild<LinkLabel*>(name);
      links.emplace_back(link->text(), link->Address());
    }
  };
  fixture.Window().Dispatch(kCommandAbout);
  const std::vector<std::pair<QString, QString>> expected{
      {QString("<a href=\"#\">%1</a>").arg(build::HomePageUrl), build::HomePageUrl},
      {"<a href=\"#\">Support Forum</a>", build::SupportForumUrl},
  };
  EXPECT_EQ(links, expected);
}

}  // namespace
}  // namespace morvane::test
