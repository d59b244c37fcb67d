/*
 * Decides whether the caller may let go of the loaded toolbar, asking first when it has changes.
 */
#include "editing/unsaved_changes.h"

#include <string>

#include "editing/modified_mark.h"
#include "editing/project_merge.h"

namespace morvane {

namespace {

std::string Question(const Editor& editor) {
  const std::string& toolbarId = editor.Document().ToolbarId();
  const std::string toolbar = toolbarId.empty() ? "The toolbar" : "The toolbar " + toolbarId;
  return toolbar +
         " has changes that are not in the project.\nGenerate them into the project first?";
}

}  // namespace

bool ResolveUnsavedToolbar(Editor& editor) {
  if (!IsToolbarModified(editor)) return true;
  switch (
      editor.Ui().AskThreeWay(Question(editor), kGenerateChoice, kDiscardChoice, kCancelChoice)) {
    case ThreeWayAnswer::First:
      GenerateToolbar(editor);
      // The modified mark, not a return value, tells whether the changes reached the project.
      return !IsToolbarModified(editor);
    case ThreeWayAnswer::Second:
      // Nothing is reverted here; the toolbar stays modified until the caller replaces it.
      return true;
    case ThreeWayAnswer::Cancel:
      break;
  }
  return false;
}

}  // namespace morvane
