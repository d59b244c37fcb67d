#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "base/recent_file_list.h"
#include "base/settings_store.h"
#include "cli/cli_arguments.h"
#include "cli/console_ui.h"
#include "editing/editor.h"
#include "editing/script_opening.h"

namespace morvane::cli {

// A folder made for one run and removed with everything in it at the end.
class RunFolder {
 public:
  RunFolder();
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::string& Folder() const { return m_folder; }

 private:
  std::string m_folder;
};

// The editor of one command line run: the settings' defaults (nothing is read from or written to
// the program's settings), no recent files, the temp folder and symbol files the options name. A
// --temp inside the script's folder is a UsageError.
class Session {
 public:
  Session(const Arguments& args, std::ostream& err);

  Editor& editor() { return m_editor; }
  ConsoleUi& ui() { return m_ui; }
  // Where a Generate with --no-replace keeps its files, in a folder of their own that outlives the
  // run: the --temp folder, else the system's temporary folder, as the run's own folder goes.
  const std::string& KeptParent() const { return m_keptParent; }

 private:
  std::string DataFolderFor(const Arguments& args);

  std::unique_ptr<RunFolder> m_runTemp;
  std::unique_ptr<RunFolder> m_runData;
  MemorySettingsStore m_store;
  RecentFileList m_recent{0};
  ConsoleUi m_ui;
  Editor m_editor;
  std::string m_keptParent;
};

// Opens the script (its path made absolute) as Open does, but leaves the journal of an
// interrupted Generate as it is: only generate and recover carry it out, holding the lock.
void OpenScript(Session& session, const std::string& script,
                ToolbarListing listing = ToolbarListing::Listed);
// Opens the script, without listing its toolbars, and loads the toolbar as Scan does. False when
// the scan failed.
bool ScanScript(Session& session, const std::string& script, const std::string& toolbarId);

}  // namespace morvane::cli
