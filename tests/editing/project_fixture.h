/*
 * Sets up a small resource project in a temporary folder, with an editor ready to open it. The
 * constructor writes the script, header, toolbar strip and framework header; Scan then opens the
 * script and reads its toolbar into the editor. Tests usually call Scan first and then append what
 * NewButton returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "editing/scan_command.h"
#include "editing/script_opening.h"
#include "editor_fixture.h"
#include "picture_fixture.h"

namespace morvane::test {

// The strip is named Toolbar.bmp here but saved as toolbar.bmp, so finding it must not depend on
// case.
inline constexpr char kProjectScript[] =
    "//Microsoft Visual C++ generated resource script.\r\n"
    "#include \"resource.h\"\r\n"
    "\r\n"
    "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)\r\n"
    "LANGUAGE 9, 1\r\n"
    "\r\n"
    "IDR_MAINFRAME           BITMAP                  \"res\\\\Toolbar.bmp\"\r\n"
    "\r\n"
    "/////////////////////////////////////////////////////////////////////////////\r\n"
    "//\r\n"
    "// Toolbar\r\n"
    "//\r\n"
    "\r\n"
    "IDR_MAINFRAME TOOLBAR  4, 3\r\n"
    "BEGIN\r\n"
    "    BUTTON      ID_FILE_NEW\r\n"
    "    SEPARATOR\r\n"
    "    BUTTON      ID_FILE_OPEN\r\n"
    "END\r\n"
    "\r\n"
    "#endif\r\n";

// The next free values are 129 for resources and 32771 for commands; new symbols are numbered from
// these.
inline constexpr char kProjectHeader[] =
    "#define IDR_MAINFRAME                   128\r\n"
    "\r\n"
    "// Next default values for new objects\r\n"
    "// \r\n"
    "#ifdef APSTUDIO_INVOKED\r\n"
    "#define _APS_NEXT_RESOURCE_VALUE        129\r\n"
    "#define _APS_NEXT_COMMAND_VALUE         32771\r\n"
    "#endif\r\n";

// A small project (script, header, a strip of two 4 x 3 buttons in res) and an editor for it.
struct ProjectFixture : EditorFixture {
  TempDir project;
  // Members are initialised in declaration order, so `project` must stay above the files written
  // into it.
  std::string script = project.Write("app.rc", kProjectScript);
  std::string header = project.Write("resource.h", kProjectHeader);
  std::string strip;

  ProjectFixture() {
    // The folder must exist before the strip is saved into it.
    CreateFolder(project.File("res"));
    strip = SavePicture(MakeStrip(4, 3, {kRed, kGreen}, kCorner), project.File("res/toolbar.bmp"));
    // The project's header does not define the two commands, so their values come from this one.
    data.Write("afxres.h", "#define ID_FILE_NEW 0xE100\r\n#define ID_FILE_OPEN 0xE101\r\n");
  }

  // Opens the script and scans its toolbar, as the person would.
  void Scan() {
    ASSERT_TRUE(OpenDocument(editor, script));
    editor.Window().toolbarIdText = "IDR_MAINFRAME";
    ASSERT_TRUE(ScanToolbar(editor));
    // Messages from opening and scanning are dropped, so tests compare only what follows.
    ui.shown.clear();
  }

  // A new button with a picture of one colour.
  ButtonEntry NewButton(const std::string& command, imagekit::Rgb colour) {
    ButtonEntry entry = ButtonEntry::Button(command);
    entry.IsNew = true;
    entry.ImageFile =
        SavePicture(MakeStrip(4, 3, {colour}, kCorner), temp.File(command + "-picture.bmp"));
    return entry;
  }
};

}  // namespace morvane::test
