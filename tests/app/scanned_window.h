#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <string>

#include "app/command_ids.h"
#include "app/preview_toolbar.h"
#include "picture_fixture.h"
#include "window_fixture.h"

namespace morvane::test {

inline constexpr char kScannedBlock[] =
    "BEGIN\r\n BUTTON ID_K\r\n BUTTON ID_L\r\n SEPARATOR\r\n BUTTON ID_M\r\nEND\r\n";

// A window showing a scanned toolbar IDR_BAR of 16 x 15 buttons: by default K, L, separator, M;
// else the block (and what follows it in the script) given.
struct ScannedWindow : WindowFixture {
  explicit ScannedWindow(const std::string& block = kScannedBlock) {
    std::filesystem::create_directories(project.Path() / "res");
    SavePicture(MakeStrip(16, 15, {kRed, kGreen, kBlue}, kCorner), project.File("res/bar.bmp"));
    project.Write("resource.h", "#define IDR_BAR 128\r\n");
    ui.choices.push_back(project.Write(
        "app.rc", "IDR_BAR BITMAP \"res\\\\bar.bmp\"\r\nIDR_BAR TOOLBAR 16, 15\r\n" + block));
    TestWindow& window = Window();
    window.OnInitDialog();
    window.Dispatch(kCommandOpen);
    window.findChild<QComboBox*>("toolbarIdCombo")->setEditText("IDR_BAR");
    window.findChild<QPushButton*>("scanButton")->click();
    window.show();
    exposed = QTest::qWaitForWindowExposed(&window);
  }

  std::string Commands() {
    std::string text;
    for (const ButtonEntry& e : Window().GetEditor().m_buttons) {
      text += (e.IsSeparator() ? "-" : e.Command) + " ";
    }
    return text;
  }
  // Shown and active, so that keys reach it.
  bool Activate() {
    Window().activateWindow();
    return QTest::qWaitForWindowActive(&Window());
  }
  QTreeWidget& List() { return *Window().findChild<QTreeWidget*>("buttonsList"); }
  PreviewToolbar& Preview() { return *Window().findChild<PreviewToolbar*>(); }

  TempDir project;
  bool exposed = false;
};

}  // namespace morvane::test
