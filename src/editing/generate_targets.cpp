/*
 * Works out which files Generate will write and which of them it has to refuse. Nothing here
 * writes: the functions read the editor's paths and options, the script and the state of the disk,
 * and answer with paths or a message. OddTargetProblem goes through the list GenerateTargets
 * makes, while the variant checks compare paths with ProjectFiles, which reads the script again at
 * each call.
 */
#include "editing/generate_targets.h"

#include <filesystem>

#include "base/file_error.h"
#include "base/paths.h"
#include "base/regular_file.h"
#include "base/resolved_path.h"
#include "base/text_file.h"
#include "bitmaps/strip_loading.h"
#include "rcread/bitmap_resources.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

// path refers to a string in the editor's paths, so a Variant must not outlive them; name is the
// wording for the refusal.
struct Variant {
  const std::string& path;
  const char* name;
};

std::vector<Variant> CheckedVariants(const Editor& editor) {
  const WindowState& window = editor.Window();
  std::vector<Variant> variants;
  if (window.grayed) variants.push_back({editor.Paths().grayedBitmapPath, "grayed"});
  if (window.trueColour) variants.push_back({editor.Paths().trueColorBitmapPath, "true color"});
  if (window.hot) variants.push_back({editor.Paths().hotBitmapPath, "\"hot\""});
  return variants;
}

// The status is that of a link itself, so a link that leads nowhere still counts as there and gets
// a backup. A path whose status cannot be read counts as absent.
bool IsThere(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A file of the project a variant must not be written over, and what it is.
struct ProjectFile {
  std::string path;
  std::string what;
};

// The script's BITMAP files, as the program finds a strip; none when the script cannot be read,
// which Generate tells when it reads it.
std::vector<ProjectFile> ScriptBitmaps(const std::string& scriptPath) {
  std::string script;
  try {
    if (!ReadFileBytes(scriptPath, script)) return {};
  } catch (const FileError&) {
    return {};
  }
  std::vector<ProjectFile> files;
  for (const BitmapResource& bitmap : ListBitmapResources(script)) {
    files.push_back(
        {NativeScriptPath(FolderOfFile(scriptPath), bitmap.path), "the bitmap of " + bitmap.id});
  }
  return files;
}

std::vector<ProjectFile> ProjectFiles(const Editor& editor) {
  // The bitmaps come first and WhatIs takes the first match, so their wording wins when a path
  // fits several entries.
  std::vector<ProjectFile> files = ScriptBitmaps(editor.Paths().scriptPath);
  files.push_back({editor.Paths().scriptPath, "the script"});
  files.push_back({editor.Paths().symbolFilePath, "the header"});
  return files;
}

std::optional<std::string> WhatIs(const std::vector<ProjectFile>& files, const std::string& path) {
  for (const ProjectFile& file : files) {
    // A project path may still be empty, and an empty one matches nothing.
    if (!file.path.empty() && IsSameFile(path, file.path)) return file.what;
  }
  return std::nullopt;
}

// A FIFO or a device: writing one waits for a reader or reaches beyond the project. A folder is
// left to the transaction, which refuses it with the message of its step.
bool IsOddTarget(const std::string& path) {
  std::error_code ec;
  return IsThereButNotRegular(path) && !fs::is_directory(path, ec);
}

}  // namespace

std::vector<std::string> GenerateTargets(const Editor& editor) {
  if (!editor.Options().replaceOriginal) return {};
  // With the grayed and hot variants checked this makes 5 targets, or 6 when the true colour one
  // is kept in step.
  std::vector<std::string> targets{editor.Paths().scriptPath, editor.Paths().symbolFilePath,
                                   editor.Paths().bitmapPath};
  for (const Variant& variant : CheckedVariants(editor)) targets.push_back(variant.path);
  // This is false when the true colour variant is checked, so its path is not listed twice.
  if (KeepsTrueColourInStep(editor)) targets.push_back(editor.Paths().trueColorBitmapPath);
  return targets;
}

bool KeepsTrueColourInStep(const Editor& editor) {
  const std::string& path = editor.Paths().trueColorBitmapPath;
  // The path must be the one derived from the present strip; a variant the person placed elsewhere
  // is left alone. ProjectFileAt comes last because it reads the script, which the cheaper tests
  // often spare.
  return !editor.Window().trueColour &&
         path == StripVariantPaths(editor.Paths().bitmapPath).trueColour && IsExistingFile(path) &&
         !IsThereButNotRegular(path) && !ProjectFileAt(editor, path);
}

std::optional<std::string> BackupOf(const Editor& editor, const std::string& target) {
  if (!editor.Options().replaceOriginal || !IsThere(target)) return std::nullopt;
  return target + ".old";
}

std::optional<std::string> OddTargetProblem(const Editor& editor) {
  // With replaceOriginal off the list is empty and nothing is refused.
  for (const std::string& target : GenerateTargets(editor)) {
    if (IsOddTarget(target)) return NotRegularFileText(target);
    const std::optional<std::string> backup = BackupOf(editor, target);
    if (backup && IsOddTarget(*backup)) return NotRegularFileText(*backup);
  }
  return std::nullopt;
}

std::optional<std::string> TakenVariantProblem(const Editor& editor) {
  const std::vector<Variant> variants = CheckedVariants(editor);
  // Returns before the script is read when no variant is checked.
  if (variants.empty()) return std::nullopt;
  const std::vector<ProjectFile> files = ProjectFiles(editor);
  for (const Variant& variant : variants) {
    if (const std::optional<std::string> what = WhatIs(files, variant.path)) {
      // Reads like "a.bmp is the bitmap of IDR_MAIN, not a grayed bitmap of IDR_TOOLS."; only the
      // first clash is told.
      return variant.path + " is " + *what + ", not a " + variant.name + " bitmap of " +
             editor.Document().ToolbarId() + ".";
    }
  }
  return std::nullopt;
}

std::optional<std::string> ProjectFileAt(const Editor& editor, const std::string& path) {
  return WhatIs(ProjectFiles(editor), path);
}

}  // namespace morvane
