#include "editing/project_merge.h"

#include <future>
#include <set>
#include <utility>
#include <vector>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "base/file_removal.h"
#include "base/file_transaction.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/work_folder.h"
#include "bitmaps/strip_composition.h"
#include "bitmaps/strip_files.h"
#include "bitmaps/strip_saving.h"
#include "editing/generate_lock.h"
#include "editing/generate_targets.h"
#include "editing/modified_mark.h"
#include "editing/toolbar_strings.h"
#include "editing/view_refresh.h"
#include "editing/write_scope.h"
#include "model/toolbar_rules.h"
#include "rcread/known_symbols.h"
#include "rcwrite/script_writer.h"
#include "rcwrite/symbol_writer.h"
#include "rcwrite/temp_output.h"

namespace morvane {

namespace {

// A file Generate puts into the project, and what the person is told when it cannot.
struct ProjectWrite {
  PendingFile file;
  MessageKind kind;
  const char* failure;
};

bool WriteScript(const Editor& editor) {
  if (editor.Document().IsNew()) {
    return InsertNewToolbarBlock(editor.Paths().scriptPath, LoadedToolbar(editor),
                                 editor.Document().Dialect(), editor.WorkFolder(), editor.Ui());
  }
  return ReplaceToolbarBlock(editor.Paths().scriptPath, editor.Document().ToolbarId(),
                             editor.Document().Entries(), editor.WorkFolder(), editor.Ui());
}

// The strings come last: the header gives new commands their values first.
bool WriteScriptAndSymbols(const Editor& editor) {
  return WriteScript(editor) && WriteIdsToResource(editor, editor.Paths().symbolFilePath) &&
         WriteToolbarStrings(editor);
}

// The files Generate may replace are flushed beside the rewriting, so that the transaction's
// own flushes of them, before it links them, find them on the disk. A file that is not there or
// refuses is left to the transaction.
std::future<void> FlushReplacedFilesAhead(const Editor& editor) {
  std::vector<std::string> paths{
      editor.Paths().scriptPath,       editor.Paths().symbolFilePath,
      editor.Paths().bitmapPath,       editor.Paths().trueColorBitmapPath,
      editor.Paths().grayedBitmapPath, editor.Paths().hotBitmapPath};
  return std::async(std::launch::async | std::launch::deferred, [paths = std::move(paths)] {
    for (const std::string& path : paths) {
      try {
        if (!path.empty()) FlushFile(path);
      } catch (const FileError&) {
        // left to the transaction, which tells
      }
    }
  });
}

bool StopWith(Editor& editor, MessageKind kind, const char* text) {
  editor.Ui().Message(kind, text);
  return false;
}

// The rewritten script and header of the work folder over the project's, each kept as ".old".
void AddScriptAndHeader(const Editor& editor, std::vector<ProjectWrite>& writes) {
  const std::string temp = editor.WorkFolder();
  writes.push_back({{editor.Paths().scriptPath, "", JoinPath(temp, kTempScriptName), true},
                    MessageKind::Warning,
                    kCantUpdateMessage});
  writes.push_back(
      {{editor.Paths().symbolFilePath, "", JoinPath(temp, editor.Paths().symbolFileName), true},
       MessageKind::Warning,
       kCantUpdateMessage});
}

// A strip file for the transaction; false, and told, when it cannot be encoded.
bool AddStrip(Editor& editor, std::vector<ProjectWrite>& writes,
              const std::vector<std::uint8_t>& bmp, const std::string& path, bool backUp,
              const char* failure) {
  if (bmp.empty()) return StopWith(editor, MessageKind::Information, failure);
  writes.push_back(
      {{path, std::string(bmp.begin(), bmp.end()), "", backUp}, MessageKind::Information, failure});
  return true;
}

// The strip and the checked variants, in the order greyed, true colour, hot, the true colour one
// also when it is kept in step; with "replaceof" on, those they replace are kept as ".old" like the
// script.
bool AddStrips(Editor& editor, std::vector<ProjectWrite>& writes, bool keepsTrueColour) {
  if (!editor.Images()) return StopWith(editor, MessageKind::Information, kBitmapNotSavedMessage);
  const WindowState& window = editor.Window();
  const StripFormat format = editor.Document().Strip().format;
  // The preview is the strip on the output background, as the refresh before has just composed
  // it; the strip with its alpha is composed only for the formats that keep alpha.
  const imagekit::Picture composed =
      format.hasAlpha ? ComposeTransparentStrip(editor.Document().Entries(), *editor.Images(),
                                                editor.Document().Strip().extraCells)
                      : imagekit::Picture();
  const StripForFiles strip{composed, editor.Preview().strip};
  if (strip.onBackground.IsEmpty()) {
    return StopWith(editor, MessageKind::Information, kBitmapNotSavedMessage);
  }
  const bool backUp = editor.Options().replaceOriginal;
  if (!AddStrip(editor, writes, EncodeToolbarStrip(strip, format, window.outputBackground),
                editor.Paths().bitmapPath, backUp, kBitmapNotSavedMessage)) {
    return false;
  }
  if (window.grayed &&
      !AddStrip(editor, writes, EncodeGrayedStrip(strip), editor.Paths().grayedBitmapPath, backUp,
                "Can't save grayed bitmap")) {
    return false;
  }
  if ((window.trueColour || keepsTrueColour) &&
      !AddStrip(editor, writes, EncodeTrueColourStrip(strip, format),
                editor.Paths().trueColorBitmapPath, backUp, "Can't save true color bitmap")) {
    return false;
  }
  return !window.hot || AddStrip(editor, writes, EncodeHotStrip(strip, window.contrast),
                                 editor.Paths().hotBitmapPath, backUp, "Can't save \"hot\" bitmap");
}

// All the files or none, under the journal; a failure is told with the system's text and the
// message of the file that failed. The files' bytes move into the transaction: a strip's are not
// held twice.
bool CommitWrites(Editor& editor, std::vector<ProjectWrite>& writes, const std::string& journal,
                  FileSystem& files) {
  std::vector<PendingFile> pending;
  for (ProjectWrite& write : writes) pending.push_back(std::move(write.file));
  const std::optional<CommitFailure> failure = CommitFiles(pending, journal, files);
  if (!failure) return true;
  editor.Ui().Message(MessageKind::Error, failure->text);
  if (!failure->file) return StopWith(editor, MessageKind::Warning, kCantUpdateMessage);
  if (failure->backup) return StopWith(editor, MessageKind::Warning, kBackupFailedMessage);
  const ProjectWrite& write = writes[*failure->file];
  return StopWith(editor, write.kind, write.failure);
}

// The name a file has in the kept folder: the work folder's for the script and the header, the
// project file's own for a strip; one already taken there gets a number.
std::string KeptName(const PendingFile& file, std::set<std::string>& taken) {
  const std::string name = FileNameOf(file.sourcePath.empty() ? file.target : file.sourcePath);
  std::string kept = name;
  for (int number = 2; !taken.insert(LowerCase(kept)).second; ++number) {
    const PathParts parts = SplitPath(name);
    kept = parts.title + "~" + std::to_string(number) + parts.extension;
  }
  return kept;
}

// With "replaceof" off nothing of the project changes: the files go into a folder of their own in
// keptParent that outlives the editor. What the person is told of where, and which is which;
// nothing when it failed, and was told.
std::optional<std::string> KeepWrites(Editor& editor, std::vector<ProjectWrite>& writes,
                                      const std::string& keptParent, FileSystem& files) {
  std::string folder;
  try {
    folder = MakeKeptFolder(keptParent);
  } catch (const FileError& error) {
    editor.Ui().Message(MessageKind::Error, error.what());
    StopWith(editor, MessageKind::Warning, kCantUpdateMessage);
    return std::nullopt;
  }
  std::string listing;
  std::set<std::string> taken;
  for (ProjectWrite& write : writes) {
    const std::string name = KeptName(write.file, taken);
    listing += "\n" + name + " for " + write.file.target;
    write.file.target = JoinPath(folder, name);
    write.file.backUp = false;
  }
  if (!CommitWrites(editor, writes, JournalPathFor(JoinPath(folder, kTempScriptName)), files)) {
    RemoveFolderTree(folder);
    return std::nullopt;
  }
  return "The project's files were not replaced: the files Generate made are in " + folder + ":" +
         listing;
}

// The script, the header, the strip and the variants into the project, as one transaction; the
// merged message, or nothing when it failed, and was told.
std::optional<std::string> ReplaceProjectFiles(Editor& editor, std::vector<ProjectWrite>& writes,
                                               FileSystem& files) {
  if (!CommitWrites(editor, writes, JournalPathFor(editor.Paths().scriptPath), files)) {
    return std::nullopt;
  }
  editor.Document().MarkInScript();
  MarkToolbarSaved(editor);
  return kMergedMessage;
}

}  // namespace

bool GenerateToolbarWith(Editor& editor, FileSystem& files) {
  return GenerateToolbarWith(editor, files, editor.Paths().tempFolder);
}

bool GenerateToolbarWith(Editor& editor, FileSystem& files, const std::string& keptParent) {
  // Its BITMAP line would name a strip no one writes, which the resource compiler cannot open.
  if (CountButtons(editor.Document().Entries()) == 0) {
    return StopWith(editor, MessageKind::Error, kEmptyToolbarMessage);
  }
  if (const auto problem = MissingSymbolProblem(editor.Document().Entries())) {
    return StopWith(editor, MessageKind::Error, problem->c_str());
  }
  if (!ConfirmWriteScope(editor)) return false;
  if (!RecoverInterruptedGenerate(editor.Ui(), editor.Paths().scriptPath, files)) {
    return StopWith(editor, MessageKind::Warning, kCantUpdateMessage);
  }
  std::future<void> flushed = FlushReplacedFilesAhead(editor);
  // Its messages do not stop Generate: the strip is made of whatever it rebuilt.
  RefreshViews(editor);
  if (!WriteScriptAndSymbols(editor))
    return StopWith(editor, MessageKind::Warning, kCantUpdateMessage);
  std::vector<ProjectWrite> writes;
  AddScriptAndHeader(editor, writes);
  const bool keepsTrueColour = KeepsTrueColourInStep(editor);
  if (!AddStrips(editor, writes, keepsTrueColour)) return false;
  flushed.wait();
  const std::optional<std::string> done = editor.Options().replaceOriginal
                                              ? ReplaceProjectFiles(editor, writes, files)
                                              : KeepWrites(editor, writes, keptParent, files);
  if (!done) return false;
  if (keepsTrueColour) {
    editor.Ui().Message(MessageKind::Information,
                        editor.Paths().trueColorBitmapPath +
                            " is kept in step with the strip, though \"Generate true color "
                            "bitmap\" is off: Scan reads the pictures from it.");
  }
  editor.Ui().Message(MessageKind::Information, *done);
  return true;
}

bool GenerateToolbar(Editor& editor) {
  const auto lock = LockForGenerate(editor.Ui(), editor.DataFolder(), editor.Paths().scriptPath);
  return lock && GenerateToolbarWith(editor, SystemFileSystem());
}

bool WriteIdsToResource(const Editor& editor, const std::string& headerPath) {
  if (editor.Mode() == OpenMode::ImageList) return false;
  IdTable known;
  if (!CollectKnownSymbols(editor.Paths().symbolFilePath, editor.DataFolder(), editor.Ui(),
                           known)) {
    return false;
  }
  const std::string newBitmapId = editor.Document().IsNew() ? editor.Document().BitmapId() : "";
  return WriteHeaderSymbols(headerPath, editor.WorkFolder(), editor.Document().Entries(),
                            newBitmapId, known, editor.Ui());
}

bool MergeIds(Editor& editor) {
  if (WriteIdsToResource(editor, editor.Paths().symbolFilePath)) return true;
  return StopWith(editor, MessageKind::Warning, kCantUpdateMessage);
}

}  // namespace morvane
