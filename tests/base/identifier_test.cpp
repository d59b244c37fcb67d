#include "base/identifier.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Identifier, IsCIdentifierAcceptsOnlyShortCNames) {
  const std::string longest(64, 'A');
  struct Case {
    std::string text;
    bool identifier;
  };
  for (const Case& c :
       {Case{"ID_FILE_NEW", true}, Case{"_x9", true}, Case{"a", true}, Case{longest, true},
        Case{longest + "B", false}, Case{"", false}, Case{"9LIVES", false},
        Case{"ID_BUTTON_MY-ICON", false}, Case{"ID X", false}, Case{"../../x", false},
        Case{"file:///a.png", false}, Case{"ID\n", false}, Case{"\xC3\xA9T\xC3\xA9", false}}) {
    EXPECT_EQ(IsCIdentifier(c.text), c.identifier) << c.text;
  }
}

TEST(Identifier, MakeCIdentifierGivesAnIdentifierCloseToTheText) {
  struct Case {
    std::string text;
    std::string made;
  };
  for (const Case& c : {Case{"ID_OK", "ID_OK"}, Case{"ID_BUTTON_MY-ICON", "ID_BUTTON_MY_ICON"},
                        Case{"3D VIEW", "_3D_VIEW"}, Case{"", "_"}, Case{"..", "__"},
                        Case{std::string(70, 'x'), std::string(64, 'x')},
                        Case{"9" + std::string(70, 'x'), "_9" + std::string(62, 'x')}}) {
    const std::string made = MakeCIdentifier(c.text);
    EXPECT_EQ(made, c.made) << c.text;
    EXPECT_TRUE(IsCIdentifier(made)) << c.text;
  }
}

}  // namespace
}  // namespace morvane
