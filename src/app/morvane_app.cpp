/*
 * Carries one run from the command line to the exit code. The settings are opened first because
 * the recent files and the clearing of the temp folder work from them; the window then runs
 * modally, and the recent files are written back once it has closed.
 */
#include "app/morvane_app.h"

#include "app/command_line.h"
#include "app/morvane_dlg.h"
#include "app/program_icon.h"
#include "app/qt_settings_store.h"
#include "app/qt_ui.h"
#include "base/data_folder.h"
#include "base/recent_file_list.h"
#include "base/settings_keys.h"
#include "base/temp_folder.h"

namespace morvane {

CMorvaneApp::CMorvaneApp(int& argc, char** argv) : QApplication(argc, argv) {
  setWindowIcon(ProgramIcon());
  setDesktopFileName("morvane");  // the desktop entry installed with the program
}

int CMorvaneApp::InitInstance() {
  const CommandLine start = ParseCommandLine(arguments());
  if (start.exitCode) return PrintCommandLineText(start);
  // Locals are destroyed in reverse order, so the store outlives the window that is given it.
  QtSettingsStore store;
  RecentFileList recentFiles(
      store.GetInt(settings::kConfig, settings::kRecentListSize, settings::kDefaultRecentListSize));
  recentFiles.Load(store);
  ClearTempFolder(store);
  QtUi ui;
  // The window carries the keyboard shortcuts of its commands.
  CMorvaneDlg window(ui, store, recentFiles, DataFolder());
  ui.SetOwner(&window);
  window.DoModal(start.path, start.toolbarId);
  recentFiles.Save(store);
  return 0;
}

}  // namespace morvane
