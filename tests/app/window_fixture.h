#pragma once

#include <QDialog>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

#include "app/morvane_dlg.h"
#include "base/recent_file_list.h"
#include "base/scripted_ui.h"
#include "base/settings_keys.h"
#include "base/settings_store.h"
#include "temp_dir.h"
#include "update/update_schedule.h"

namespace morvane::test {

// The main window with its modal dialogs recorded and answered by the test instead of run.
class TestWindow : public CMorvaneDlg {
 public:
  using CMorvaneDlg::CMorvaneDlg;

  std::vector<QString> dialogsRun;  // class names, in order
  std::function<void(QDialog&)> onDialog = [](QDialog&) {};

 protected:
  int RunModal(QDialog& dialog) override {
    dialogsRun.push_back(dialog.metaObject()->className());
    onDialog(dialog);
    return dialog.result();
  }
};

// A window over a scripted Ui, an in-memory store and a data folder of its own. The automatic
// update check counts as done today unless a test says otherwise.
struct WindowFixture {
  explicit WindowFixture(bool confirmed = true, bool updateCheckDue = false) {
    if (!updateCheckDue) IsAutoCheckDue(store, std::chrono::system_clock::now());
    if (confirmed) {
      store.WriteInt(settings::kConfig, settings::kVersion,
                     static_cast<int>(settings::kConfirmedVersion));
    }
  }

  TestWindow& Window() {
    if (!window) {
      window = std::make_unique<TestWindow>(ui, store, recent, data.Folder());
      window->SetUpdateUrl(updateUrl);
    }
    return *window;
  }

  // Nobody answers there; the tests never run the update dialog's request.
  std::string updateUrl = "http://127.0.0.1:9/update.ini";

  TempDir data;
  ScriptedUi ui;
  MemorySettingsStore store;
  RecentFileList recent{4};
  std::unique_ptr<TestWindow> window;
};

}  // namespace morvane::test
