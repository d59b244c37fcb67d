/*
 * Checks the text made for a toolbar, from single header and bitmap lines in both script dialects,
 * through the button block, to the whole joined by line feeds. The expected strings fix each tab
 * and space.
 */
#include "rcwrite/toolbar_text.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// The bitmap's file name goes in bare and comes out behind a res folder, with the backslash
// doubled as a string in a script needs it.
TEST(ToolbarText, WritesTheLinesOfEachDialect) {
  struct Case {
    ScriptDialect dialect;
    std::string header;
    std::string bitmap;
  };
  const Case cases[] = {
      {ScriptDialect::Current, "IDR_TOOLS\tTOOLBAR\t16,15",
       "IDR_TOOLS\tBITMAP\t\"res\\\\idr_tools.bmp\""},
      {ScriptDialect::Vc6, "IDR_TOOLS\tTOOLBAR DISCARDABLE\t16,15",
       "IDR_TOOLS\tBITMAP  MOVEABLE PURE\t\"res\\\\idr_tools.bmp\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToolbarHeaderLine("IDR_TOOLS", 16, 15, c.dialect), c.header) << c.header;
    EXPECT_EQ(BitmapLine("IDR_TOOLS", "idr_tools.bmp", c.dialect), c.bitmap) << c.header;
  }
}

TEST(ToolbarText, GivesTheLineOfEachKind) {
  const std::vector<ButtonEntry> entries{ButtonEntry::Button("ID_A"), ButtonEntry::Separator(),
                                         ButtonEntry::Button("ID_B")};
  EXPECT_EQ(ToolbarBlockLines(entries),
            (std::vector<std::string>{"BEGIN", "\tBUTTON\tID_A", "\tSEPARATOR", "\tBUTTON\tID_B",
                                      "END"}));
  EXPECT_EQ(ToolbarBlockLines({}), (std::vector<std::string>{"BEGIN", "END"}));
}

// An empty toolbar still gives a complete text: its missing ID leaves the tab at the start of the
// line, and its size is written as 0,0.
TEST(FormatToolbarText, IsTheHeaderAndBlockWithLineFeeds) {
  EXPECT_EQ(FormatToolbarText({}, ScriptDialect::Current), "\tTOOLBAR\t0,0\nBEGIN\nEND\n")
      << "nothing loaded";
  const ToolbarResource toolbar{
      "", "", "IDR_TOOLS",
      16, 15, {ButtonEntry::Button("ID_A"), ButtonEntry::Separator(), ButtonEntry::Button("ID_B")}};
  EXPECT_EQ(FormatToolbarText(toolbar, ScriptDialect::Vc6),
            "IDR_TOOLS\tTOOLBAR "
            "DISCARDABLE\t16,15\nBEGIN\n\tBUTTON\tID_A\n\tSEPARATOR\n\tBUTTON\tID_B\nEND\n");
}

}  // namespace
}  // namespace morvane
