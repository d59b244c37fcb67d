/*
 * Checks which script lines count as resource declarations, and how a search for one name follows
 * a script's #include lines. The first test lexes lines in memory and flattens each declaration
 * found into a string; the second writes a small tree of scripts to a temporary folder and
 * searches it from the root script. Line numbers count from 0 in both.
 */
#include "rcread/resource_declarations.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_dir.h"

namespace morvane {
namespace {

using Lines = std::vector<std::string>;

TEST(DeclaredResources, AreTheTopLevelLinesThatNameAResourceAndItsType) {
  // The numbers at the line ends are indexes into this vector and open the expected strings below,
  // so a line put in the middle moves the expectations after it.
  const Lines script{
      "IDR_MAINFRAME BITMAP \"res\\\\t.bmp\"",  // 0
      "IDR_MAINFRAME TOOLBAR 16, 15",
      "BEGIN",
      "    BUTTON ID_A",
      "END",
      "IDD_ABOUT DIALOGEX 0, 0, 170, 62",  // 5
      "STYLE DS_MODALFRAME | WS_POPUP",
      "CAPTION \"About\"",
      "FONT 8, \"MS Shell Dlg\"",
      "MENU IDR_MAINFRAME",
      "BEGIN",  // 10
      "    ICON IDR_MAINFRAME,IDC_STATIC,14,14,21,20",
      "    CONTROL IDB_X \"x\"",
      "END",
      "IDR_MANIFEST RT_MANIFEST \"res\\\\app.manifest\"",
      "1 24 \"app.manifest\"",  // 15
      "IDR_DATA MYDATA DISCARDABLE \"data.bin\"",
      "IDR_ODD MYDATA \"data.bin\" more",
      "STRINGTABLE",
      "BEGIN",
      "    IDS_X \"x\"",  // 20
      "END",
      "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US",
      "#if 0",
      "IDR_OFF BITMAP \"off.bmp\"",
      "#endif",  // 25
      "/* IDR_COMMENTED BITMAP \"c.bmp\" */",
      "VS_VERSION_INFO VERSIONINFO",
      "FILEVERSION 1,0,0,1",
      "BEGIN",
      "  BLOCK \"StringFileInfo\"",  // 30
      "  BEGIN",
      "    VALUE \"x\", \"y\"",
      "  END",
      "END",
      "idr_lower bitmap \"l.bmp\"",  // 35
  };
  std::vector<std::string> seen;
  for (const ResourceDeclaration& d :
       DeclaredResources(LexedScript(script, Reader::ResourceCompiler))) {
    seen.push_back(std::to_string(d.line) + " " + d.name + " " + d.type);
  }
  // Index 9 is absent because MENU there is a statement of the dialog begun at 5, and 17 because
  // of the word after its file name. Index 15 shows that name and type may both be numbers, 35
  // that both keep their case.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "0 IDR_MAINFRAME BITMAP", "1 IDR_MAINFRAME TOOLBAR", "5 IDD_ABOUT DIALOGEX",
                      "14 IDR_MANIFEST RT_MANIFEST", "15 1 24", "16 IDR_DATA MYDATA",
                      "27 VS_VERSION_INFO VERSIONINFO", "35 idr_lower bitmap"}));
}

TEST(FindResourceDeclarations, GoesThroughTheScriptsTheScriptIncludes) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.File("res"));
  // The folder and App.rc2 are spelled unlike the ones on disk and with backslashes; the search
  // must still get to res/app.rc2.
  const std::string script = dir.Write("app.rc",
                                       "#include \"resource.h\"\n"
                                       "#include \"RES\\\\App.rc2\"\n"
                                       "IDR_A BITMAP \"a.bmp\"\n"
                                       "#if 0\n#include \"res\\\\off.rc2\"\n#endif\n"
                                       "#include \"res\\\\missing.rc2\"\n");
  dir.Write("resource.h", "IDR_A BITMAP \"not a script\"\n");
  dir.Write("res/app.rc2", "#include \"more.rc\"\nIDR_A TOOLBAR 16, 15\nBEGIN\nEND\n");
  // Includes app.rc2, which included it, so the search has to stop at a file it has been through.
  dir.Write("res/more.rc", "IDR_A MENU\nBEGIN\nEND\n#include \"app.rc2\"\nIDR_B ICON \"b.ico\"\n");
  dir.Write("res/off.rc2", "IDR_A ICON \"a.ico\"\n");
  std::vector<std::string> seen;
  for (const DeclarationPlace& place : FindResourceDeclarations(script, "IDR_A")) {
    seen.push_back(std::filesystem::path(place.file).filename().string() + ":" +
                   std::to_string(place.line) + " " + place.type +
                   (place.inScript ? " in the script" : ""));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"app.rc:2 BITMAP in the script", "app.rc2:1 TOOLBAR",
                                            "more.rc:0 MENU"}));
}

}  // namespace
}  // namespace morvane
