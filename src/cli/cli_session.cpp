#include "cli/cli_session.h"

#include <filesystem>

#include "base/data_folder.h"
#include "base/durable_file.h"
#include "base/file_removal.h"
#include "base/paths.h"
#include "base/temp_folder.h"
#include "base/text_file.h"
#include "editing/scan_command.h"
#include "editing/script_opening.h"
#include "editing/write_scope.h"
#include "rcread/id_file_list.h"

namespace fs = std::filesystem;

namespace morvane::cli {

namespace {

// A temp folder of the person's, cleared of what earlier runs left there as the window's start
// clears its own. Refused inside the script's folder before anything is made there.
std::string ChosenTempFolder(const Arguments& args) {
  const std::string folder = FolderPath(args.tempFolder);
  if (!args.positional.empty()) {
    const std::string script = fs::absolute(args.positional[0]).string();
    if (const auto problem = TempFolderPlaceProblem(folder, script)) throw UsageError(*problem);
  }
  CreateFolder(folder);
  ClearTempFolderAt(folder);
  return folder;
}

}  // namespace

RunFolder::RunFolder() : m_folder(MakeUniqueTempFolder("morvane-cli-")) {}

RunFolder::~RunFolder() {
  RemoveFolderTree(m_folder);
}

Session::Session(const Arguments& args, std::ostream& err)
    : m_ui(err, args.yes), m_editor(m_ui, m_store, m_recent, DataFolderFor(args)) {
  if (args.tempFolder.empty()) {
    m_runTemp = std::make_unique<RunFolder>();
    m_editor.Paths().tempFolder = m_runTemp->Folder();
    m_keptParent = FolderOfFile(fs::path(m_runTemp->Folder()).parent_path().string());
  } else {
    m_editor.Paths().tempFolder = ChosenTempFolder(args);
    m_keptParent = m_editor.Paths().tempFolder;
  }
  m_editor.Options().replaceOriginal = !args.noReplace;
  m_editor.Options().autoResize = args.autoResize;
  // No person to ask: --yes answers the program's questions, only this option lets a write out.
  m_editor.Options().outsideWrites =
      args.allowOutside ? OutsideWrites::Allow : OutsideWrites::Refuse;
  WindowState& window = m_editor.Window();
  window.trueColour = !args.noTrueColour;
  window.grayed = args.grayed;
  window.hot = args.hotContrast.has_value();
  window.contrast = args.hotContrast.value_or(window.contrast);
  window.outputBackground = args.background.value_or(window.outputBackground);
  window.useCorner = !args.maskColour;
  window.importBackground = args.maskColour.value_or(window.importBackground);
}

// --id-file replaces the list for this run: a data folder of the run's own holds it.
std::string Session::DataFolderFor(const Arguments& args) {
  if (args.idFiles.empty()) return DataFolder();
  m_runData = std::make_unique<RunFolder>();
  TextWriter writer;
  if (writer.Open(IdFileListPath(m_runData->Folder()))) {
    for (const std::string& file : args.idFiles) writer.WriteLine(file);
    writer.Close();
  }
  return m_runData->Folder();
}

void OpenScript(Session& session, const std::string& script, ToolbarListing listing) {
  OpenDocument(session.editor(), fs::absolute(script).string(), listing,
               InterruptedGenerates::Left);
}

bool ScanScript(Session& session, const std::string& script, const std::string& toolbarId) {
  Editor& editor = session.editor();
  OpenScript(session, script, ToolbarListing::Skipped);
  editor.Window().toolbarIdText = toolbarId;
  return ScanToolbar(editor);
}

}  // namespace morvane::cli
