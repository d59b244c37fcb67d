/*
 * Decides whether Generate may write its files where they would go. ConfirmWriteScope first stops
 * on problems that no option lifts, then gathers the targets and backups outside both the project
 * and the temp folder, and lets the option for outside writes allow them, ask or refuse. It writes
 * nothing itself, so it has to run before the writing, and a false result must stop that.
 */
#include "editing/write_scope.h"

#include <filesystem>
#include <vector>

#include "base/paths.h"
#include "base/resolved_path.h"
#include "editing/generate_targets.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

bool IsOutsideProject(const Editor& editor, const std::string& path) {
  // With the script /p/app.rc and the temp folder /t, both /p/res/a.bmp and /t/a.bmp are inside,
  // while /q/a.bmp is outside. An empty path never counts as outside.
  return !path.empty() && !IsInsideFolder(path, FolderOfFile(editor.Paths().scriptPath)) &&
         !IsInsideFolder(path, editor.Paths().tempFolder);
}

// Every file Generate would write outside, a ".old" copy of a file inside too. A file the person
// chose is theirs to write, with its copy.
std::vector<std::string> OutsidePaths(const Editor& editor) {
  std::vector<std::string> outside;
  for (const std::string& target : GenerateTargets(editor)) {
    if (editor.Paths().chosenOutputPaths.count(target)) continue;
    const std::optional<std::string> backup = BackupOf(editor, target);
    if (IsOutsideProject(editor, target)) {
      outside.push_back(target);
    } else if (backup && IsOutsideProject(editor, *backup)) {
      outside.push_back(*backup);
    }
  }
  return outside;
}

std::string OutsideText(const Editor& editor, const std::vector<std::string>& outside) {
  std::string text =
      "These files lie outside the project folder " + FolderOfFile(editor.Paths().scriptPath) + ":";
  for (const std::string& path : outside) {
    std::error_code ec;
    text += "\n" + path;
    // The overload with an error code doesn't throw on a path that can't be examined; such a path
    // is listed without the note.
    if (fs::is_symlink(path, ec)) text += " (a link to " + ResolvedPath(path) + ")";
  }
  return text;
}

// What stops Generate before the question of the files outside.
std::optional<std::string> Refusal(const Editor& editor) {
  // The first problem found is the only one told.
  if (auto problem = TempFolderPlaceProblem(editor.Paths().tempFolder, editor.Paths().scriptPath)) {
    return problem;
  }
  if (auto problem = OddTargetProblem(editor)) return problem;
  return TakenVariantProblem(editor);
}

}  // namespace

bool IsInsideFolder(const std::string& path, const std::string& folder) {
  return IsInFolderTree(path, folder);
}

std::optional<std::string> TempFolderPlaceProblem(const std::string& tempFolder,
                                                  const std::string& scriptPath) {
  // While either path is unset there is no placement to judge, so this is no problem.
  if (tempFolder.empty() || scriptPath.empty()) return std::nullopt;
  const std::string project = FolderOfFile(scriptPath);
  if (!IsInsideFolder(tempFolder, project)) return std::nullopt;
  return "The temp folder " + tempFolder + " lies in the project folder " + project +
         ", where its working files would show among the project's.\n"
         "Choose a temp folder outside the project.";
}

bool ConfirmWriteScope(Editor& editor) {
  if (const std::optional<std::string> refusal = Refusal(editor)) {
    editor.Ui().Message(MessageKind::Error, *refusal + "\nNothing was written.");
    return false;
  }
  const std::vector<std::string> outside = OutsidePaths(editor);
  // Allow skips the question about outside files but not the refusals above.
  if (outside.empty() || editor.Options().outsideWrites == OutsideWrites::Allow) return true;
  const std::string text = OutsideText(editor, outside);
  if (editor.Options().outsideWrites == OutsideWrites::Ask) {
    return editor.Ui().AskYesNo(text + "\nDo you want to write them anyway?", MessageKind::Warning,
                                false);
  }
  // Any option other than Allow and Ask ends here: the files are named and the answer is no.
  editor.Ui().Message(MessageKind::Error, text + "\nNothing was written.");
  return false;
}

}  // namespace morvane
