/*
 * Checks the list of bitmap statements that ListBitmapResources finds in the text of a resource
 * script, each as a name and a path, in script order.
 */
#include "rcread/bitmap_resources.h"

#include <gtest/gtest.h>

#include "base/unicode.h"

namespace morvane {
namespace {

// Paths are expected as the script spells them: the doubled backslashes stay doubled, so a caller
// has to undo the escapes itself.
TEST(ListBitmapResources, FindsEveryBitmapStatementOutsideComments) {
  using List = std::vector<BitmapResource>;
  struct Case {
    const char* name;
    std::string script;
    List found;
  };
  // The statement's second word decides, so SS_BITMAP inside a CONTROL line does not count, nor
  // does IDB_F, which has the keyword but no path. The block comment runs over two lines and hides
  // IDB_C too. The UTF-16 script is recognised by its byte order mark, FF FE.
  const Case cases[] = {
      {"quoted, with a memory option, in any case",
       "IDR_MAINFRAME           BITMAP                  \"res\\\\Toolbar.bmp\"\r\n"
       "IDB_LOGO bitmap DISCARDABLE \"res\\\\logo.bmp\"\r\n",
       {{"IDR_MAINFRAME", "res\\\\Toolbar.bmp"}, {"IDB_LOGO", "res\\\\logo.bmp"}}},
      {"a quoted path keeps its blanks; an unquoted one is the last word; blanks may lead",
       "IDB_A BITMAP \"res\\\\my logo.bmp\"\n  IDB_B\tBITMAP\tres\\\\b.bmp\n",
       {{"IDB_A", "res\\\\my logo.bmp"}, {"IDB_B", "res\\\\b.bmp"}}},
      {"commented out, a directive, another keyword or a style are no bitmap",
       "// IDB_A BITMAP \"a.bmp\"\n/* IDB_B BITMAP \"b.bmp\"\nIDB_C BITMAP \"c.bmp\" */\n"
       "#define IDB_D BITMAP\nIDR_MAINFRAME TOOLBAR 16, 15\n"
       "    CONTROL IDB_E,IDC_STATIC,\"Static\",SS_BITMAP,7,7,21,20\nIDB_F BITMAP\n",
       {}},
      {"a comment after the path", "IDB_A BITMAP \"a.bmp\" // the logo\n", {{"IDB_A", "a.bmp"}}},
      {"a UTF-16 script",
       "\xFF\xFE" + Utf8ToUtf16Le("IDB_A BITMAP \"a.bmp\"\r\n"),
       {{"IDB_A", "a.bmp"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListBitmapResources(c.script), c.found) << c.name;
  }
}

}  // namespace
}  // namespace morvane
