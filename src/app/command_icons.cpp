/*
 * Looks a command number up in a fixed table and asks the given style for the matching standard
 * picture.
 */
#include "app/command_icons.h"

#include <QStyle>
#include <map>

#include "app/command_ids.h"

namespace morvane {

QIcon CommandIcon(int command, const QStyle& style) {
  // Built once, on the first call. It holds the style's picture numbers rather than icons, so one
  // table serves whichever style is passed. Two commands may share a picture, as
  // kCommandResizeImage and kCommandResizeSelected do.
  static const std::map<int, QStyle::StandardPixmap> pictures{
      {kCommandNew, QStyle::SP_FileIcon},
      {kCommandOpen, QStyle::SP_DialogOpenButton},
      {kCommandSaveBitmap, QStyle::SP_DialogSaveButton},
      {kCommandResizeImage, QStyle::SP_TitleBarMaxButton},
      {kCommandRotateImage, QStyle::SP_BrowserReload},
      {kCommandGenerate, QStyle::SP_MediaPlay},
      {kCommandOptions, QStyle::SP_FileDialogDetailedView},
      {kCommandExit, QStyle::SP_DialogCloseButton},
      {kCommandAddNew, QStyle::SP_FileDialogNewFolder},
      {kCommandInsertNew, QStyle::SP_ArrowRight},
      {kCommandDeleteEntry, QStyle::SP_TrashIcon},
      {kCommandResizeSelected, QStyle::SP_TitleBarMaxButton},
      {kCommandRotateSelected, QStyle::SP_BrowserReload},
      {kCommandCopyToClipboard, QStyle::SP_FileDialogContentsView},
      {kCommandMergeIds, QStyle::SP_ArrowDown},
      {kCommandHelp, QStyle::SP_DialogHelpButton},
      {kCommandAbout, QStyle::SP_MessageBoxInformation},
      {kCommandSaveInLibrary, QStyle::SP_DriveHDIcon},
  };
  const auto it = pictures.find(command);
  // A command without an entry, such as kCommandRefresh, gets a null icon.
  return it == pictures.end() ? QIcon() : style.standardIcon(it->second);
}

}  // namespace morvane
