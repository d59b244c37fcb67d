#pragma once

namespace morvane {

// The numbers that menus, accelerators and the main toolbar send to the main window.
enum Command : int {
  kCommandNew = 57600,
  kCommandOpen = 57601,
  kCommandSaveBitmap = 32783,
  kCommandExit = 32789,
  kCommandResizeImage = 32785,
  kCommandRotateImage = 32786,
  kCommandGenerate = 32842,
  kCommandCopyToClipboard = 32835,
  kCommandMergeIds = 32836,
  kCommandOptions = 32787,
  kCommandHelp = 32839,
  kCommandAbout = 32788,
  kCommandCheckForUpdates = 32858,
  kCommandAddNew = 32781,
  kCommandInsertNew = 32825,
  kCommandDeleteEntry = 32778,
  kCommandResizeSelected = 32779,
  kCommandRotateSelected = 32780,
  kCommandSaveInLibrary = 32859,
  kCommandDeleteKey = 32807,
  kCommandRefresh = 32818,
  kCommandGenerateKey = 32784,
  kCommandUndo = 32870,
  kCommandRedo = 32871,
  kCommandInsertSeparator = 32872,
  kCommandEditPicture = 32873,
  // This and the next value are the ends of a range, 57626 - 57616 + 1 = 11 numbers with both
  // counted; no other command may fall between them.
  kCommandRecentFirst = 57616,
  kCommandRecentLast = 57626,
};

// The controls of the main window whose clicks are dispatched like commands.
enum Control : int {
  kControlScan = 1001,
  kControlTop = 1003,
  kControlUp = 1004,
  kControlDown = 1005,
  kControlBottom = 1006,
  kControlRefresh = 1007,
  kControlBitmapFileBrowse = 1013,
  kControlGenerate = 1014,
  kControlSave = 1015,
  kControlTrueColorBrowse = 1019,
  kControlGrayedBrowse = 1020,
  kControlHotBrowse = 1022,
  kControlRefreshLibrary = 1029,
  kControlLibraryWindow = 1048,
  kControlUseCorner = 1054,
  kControlUseColor = 1055,
};

}  // namespace morvane
