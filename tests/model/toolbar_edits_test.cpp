/*
 * Checks what edits made through ToolbarEdits do to the ToolbarDocument they are built on. A test
 * makes a small document, runs edits on it and reads the outcome back from the document itself,
 * since the edits write straight into it. Where the EditResult matters, it is compared too: it
 * carries the kind of change with its indexes, or a refusal with its message. Further tests cover
 * the symbols made for new buttons, the strings kept per command, the picture index, and the
 * document's own new-or-in-script state, which needs no edits at all.
 */
#include "model/toolbar_edits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/symbol_namer.h"

namespace morvane {
namespace {

using Commands = std::vector<std::string>;

// A toolbar of 4 x 3 buttons with the given commands ("-" for a separator).
ToolbarDocument Toolbar(const Commands& commands) {
  // The entries go in through a resource, as if read from a script, so they do not count as new.
  // The symbol test relies on this when it tells made buttons from those that were there.
  ToolbarResource resource{"IDR_BAR", "", "IDR_BAR", 4, 3, {}};
  for (const std::string& command : commands) {
    resource.entries.push_back(command == "-" ? ButtonEntry::Separator()
                                              : ButtonEntry::Button(command));
  }
  return ToolbarDocument(resource);
}

// Writes the entries back in the notation Toolbar() takes, so one comparison covers commands,
// separators and their order together.
Commands CommandsOf(const ToolbarDocument& document) {
  Commands commands;
  for (const ButtonEntry& entry : document.Entries()) {
    commands.push_back(entry.IsSeparator() ? "-" : entry.Command);
  }
  return commands;
}

using Edit = std::function<EditResult(ToolbarEdits&)>;

// The list edits on K L - N: what the entries become, what the views are told, and what is refused.
TEST(ToolbarEdits, ChangeTheEntriesAndSayWhatChanged) {
  // A result must let a view follow the change without comparing lists, so the kind of change and
  // both indexes are checked along with the entries.
  struct Case {
    const char* name;
    Edit edit;
    Commands after;
    EntryChange change;
    // The entry's place before a move or a removal and its new place after an insertion; -1 if
    // nothing changed.
    int index;
    // Set for a move alone, otherwise -1. It counts in the finished list: Move(0, 2) takes K out
    // of K L - N, leaving L - N, and puts it at 2, which gives L - K N.
    int to;
  };
  // Separators count towards the number in a made symbol, hence IDR_BUTTON_4 for three buttons and
  // a separator. A picture's symbol comes from the second path: "file open.png" loses its
  // extension, is put in capitals and gets _ for the blank. A typed command is trimmed first, then
  // its inner blank becomes _. Moving an entry onto itself reports None, yet setting the kind a
  // button already has still reports Changed.
  const Case cases[] = {
      {"button at the start",
       [](ToolbarEdits& e) { return e.InsertButton(0); },
       {"IDR_BUTTON_4", "K", "L", "-", "N"},
       EntryChange::Inserted,
       0,
       -1},
      {"button at the end",
       [](ToolbarEdits& e) { return e.InsertButton(4); },
       {"K", "L", "-", "N", "IDR_BUTTON_4"},
       EntryChange::Inserted,
       4,
       -1},
      {"separator",
       [](ToolbarEdits& e) { return e.InsertSeparator(1); },
       {"K", "-", "L", "-", "N"},
       EntryChange::Inserted,
       1,
       -1},
      {"picture",
       [](ToolbarEdits& e) { return e.InsertPicture(2, "/w/o~1.bmp", "/p/file open.png"); },
       {"K", "L", "ID_BUTTON_FILE_OPEN", "-", "N"},
       EntryChange::Inserted,
       2,
       -1},
      {"remove",
       [](ToolbarEdits& e) { return e.Remove(1); },
       {"K", "-", "N"},
       EntryChange::Removed,
       1,
       -1},
      {"move right",
       [](ToolbarEdits& e) { return e.Move(0, 2); },
       {"L", "-", "K", "N"},
       EntryChange::Moved,
       0,
       2},
      {"move left",
       [](ToolbarEdits& e) { return e.Move(3, 0); },
       {"N", "K", "L", "-"},
       EntryChange::Moved,
       3,
       0},
      {"move onto itself",
       [](ToolbarEdits& e) { return e.Move(1, 1); },
       {"K", "L", "-", "N"},
       EntryChange::None,
       -1,
       -1},
      {"button made a separator",
       [](ToolbarEdits& e) { return e.SetKind(0, EntryKind::Separator); },
       {"-", "L", "-", "N"},
       EntryChange::Changed,
       0,
       -1},
      {"separator made a button",
       [](ToolbarEdits& e) { return e.SetKind(2, EntryKind::Button); },
       {"K", "L", "IDR_BUTTON_4", "N"},
       EntryChange::Changed,
       2,
       -1},
      {"button made a button",
       [](ToolbarEdits& e) { return e.SetKind(1, EntryKind::Button); },
       {"K", "L", "-", "N"},
       EntryChange::Changed,
       1,
       -1},
      {"command",
       [](ToolbarEdits& e) { return e.SetCommand(3, "  my cmd "); },
       {"K", "L", "-", "my_cmd"},
       EntryChange::Changed,
       3,
       -1},
  };
  // The document is made afresh for every case, so the indexes always refer to K L - N. It is
  // declared before the edits, which work on it and must not outlive it.
  for (const Case& c : cases) {
    ToolbarDocument document = Toolbar({"K", "L", "-", "N"});
    ToolbarEdits edits(document);
    const EditResult result = c.edit(edits);
    EXPECT_EQ(CommandsOf(document), c.after) << c.name;
    EXPECT_EQ(result.change, c.change) << c.name;
    EXPECT_EQ(result.index, c.index) << c.name;
    EXPECT_EQ(result.to, c.to) << c.name;
    EXPECT_EQ(result.refusal, Refusal::None) << c.name;
  }
}

// A refusal has three parts: a reason code, a message to show, and a document left as it was. The
// bounds differ by edit: with four entries, inserting at 4 appends and 5 is refused, while
// removing or moving needs an existing entry, so 4 is already too far.
TEST(ToolbarEdits, RefuseWhatTheRulesDoNotAllowAndChangeNothing) {
  struct Case {
    const char* name;
    Edit edit;
    Refusal refusal;
    // Compared word for word if given; an empty one means that some message must come, whatever
    // its wording.
    std::string message;
  };
  const Case cases[] = {
      {"insert past the end", [](ToolbarEdits& e) { return e.InsertButton(5); }, Refusal::NoEntry,
       "index 5 is not an entry (there are 4)"},
      {"insert before the start", [](ToolbarEdits& e) { return e.InsertSeparator(-1); },
       Refusal::NoEntry, "index -1 is not an entry (there are 4)"},
      {"remove past the end", [](ToolbarEdits& e) { return e.Remove(4); }, Refusal::NoEntry,
       "index 4 is not an entry (there are 4)"},
      {"move to past the end", [](ToolbarEdits& e) { return e.Move(0, 4); }, Refusal::NoEntry,
       "index 4 is not an entry (there are 4)"},
      {"kind of no entry", [](ToolbarEdits& e) { return e.SetKind(9, EntryKind::Button); },
       Refusal::NoEntry, "index 9 is not an entry (there are 4)"},
      {"command of a separator", [](ToolbarEdits& e) { return e.SetCommand(2, "ID_X"); },
       Refusal::NoButton, "entry 2 is a separator, which has no symbol and no picture"},
      {"picture of a separator", [](ToolbarEdits& e) { return e.SetPicture(2, "/p/a.bmp"); },
       Refusal::NoButton, "entry 2 is a separator, which has no symbol and no picture"},
      {"string of a separator",
       [](ToolbarEdits& e) { return e.SetString(2, StringPart::Prompt, "p"); }, Refusal::NoCommand,
       "entry 2 is no button with a symbol"},
      {"command with a hyphen", [](ToolbarEdits& e) { return e.SetCommand(0, "ID-X"); },
       Refusal::BadSymbol,
       "The symbol \"ID-X\" is not allowed.\nOnly letters, digits and _ are allowed (1 to 64 of "
       "them, not starting with a digit or _APS_)."},
      {"command of a counter", [](ToolbarEdits& e) { return e.SetCommand(0, "_APS_NEXT_X"); },
       Refusal::BadSymbol, ""},
      {"empty command", [](ToolbarEdits& e) { return e.SetCommand(0, "  "); }, Refusal::BadSymbol,
       ""},
      {"command of 65 characters",
       [](ToolbarEdits& e) { return e.SetCommand(0, std::string(65, 'X')); }, Refusal::BadSymbol,
       ""},
  };
  for (const Case& c : cases) {
    ToolbarDocument document = Toolbar({"K", "L", "-", "N"});
    ToolbarEdits edits(document);
    const EditResult result = c.edit(edits);
    EXPECT_EQ(result.refusal, c.refusal) << c.name;
    EXPECT_EQ(result.change, EntryChange::None) << c.name;
    if (!c.message.empty()) {
      EXPECT_EQ(result.message, c.message) << c.name;
    }
    EXPECT_FALSE(result.message.empty()) << c.name;
    EXPECT_EQ(CommandsOf(document), (Commands{"K", "L", "-", "N"})) << c.name;
  }
}

// Numbered by the count before the edit; a symbol the toolbar or the project's header has already
// gets "_2", "_3" … appended, the header read only when a symbol is made.
TEST(ToolbarEdits, MadeSymbolsAreNewToTheToolbarAndTheProject) {
  // Traced: the move puts ID_BUTTON_OPEN first. InsertButton(2) sees two entries and wants
  // IDR_BUTTON_2, which the toolbar has; the header has IDR_BUTTON_2_2, so it takes
  // IDR_BUTTON_2_3. The picture gets ID_BUTTON_OPEN_3 in the same way. The separator makes five
  // entries, so turning it into a button gives IDR_BUTTON_5.
  ToolbarDocument document = Toolbar({"IDR_BUTTON_2", "ID_BUTTON_OPEN"});
  int asked = 0;
  ToolbarEdits edits(document, [&asked] {
    ++asked;
    return std::vector<std::string>{"IDR_BUTTON_2_2", "ID_BUTTON_OPEN_2"};
  });
  edits.Move(0, 1);
  edits.SetString(0, StringPart::Prompt, "Open");
  EXPECT_EQ(asked, 0);
  edits.InsertButton(2);
  edits.InsertPicture(0, "/w/open~1.bmp", "/p/open.png");
  edits.InsertSeparator(0);
  edits.SetKind(0, EntryKind::Button);
  EXPECT_EQ(CommandsOf(document), (Commands{"IDR_BUTTON_5", "ID_BUTTON_OPEN_3", "ID_BUTTON_OPEN",
                                            "IDR_BUTTON_2", "IDR_BUTTON_2_3"}));
  // One reading each for InsertButton, InsertPicture and SetKind to a button; the separator needs
  // no symbol and adds none.
  EXPECT_EQ(asked, 3);
  for (const int made : {0, 1, 4}) EXPECT_TRUE(document.Entries()[made].IsNew) << made;
  EXPECT_FALSE(document.Entries()[2].IsNew);
  EXPECT_EQ(document.Entries()[1].ImageFile, "/w/open~1.bmp") << "the picture the button shows";

  const std::string longest(62, 'X');
  // The wanted name has 64 characters, the most a symbol may have. Adding "_2" would make 66, so
  // the base is cut to 62 first. The second call gives "_3" because the namer also remembers the
  // names it has handed out.
  SymbolNamer namer({}, {longest + "_A"});
  EXPECT_EQ(namer.Take(longest + "_A"), longest + "_2") << "cut to 64 characters";
  EXPECT_EQ(namer.Take(longest + "_A"), longest + "_3");
}

// A separator keeps nothing of the button it was; a button made of it has a symbol and no picture.
TEST(ToolbarEdits, AKindChangeKeepsTheEntryWhole) {
  ToolbarDocument document = Toolbar({"K"});
  ToolbarEdits edits(document);
  // Gives the button both a picture file and a picture index, so the change to a separator has
  // something to drop.
  edits.SetPicture(0, "/p/k.bmp");
  edits.LinkPicture(0, 3);
  edits.SetKind(0, EntryKind::Separator);
  EXPECT_EQ(document.Entries()[0], ButtonEntry::Separator());
  edits.SetKind(0, EntryKind::Button);
  // The old symbol K does not come back: the button is named by the count of one entry, has no
  // file, has index -1 and counts as new.
  EXPECT_EQ(document.Entries()[0], (ButtonEntry{"IDR_BUTTON_1", EntryKind::Button, "", -1, true}));
}

// Strings belong to commands: a renamed button takes its strings along and leaves the old ones to
// the other buttons of the old command; a string edit shows on every button of its command.
TEST(ToolbarEdits, StringsGoWithTheirCommand) {
  ToolbarDocument document = Toolbar({"ID_A", "ID_A", "ID_B"});
  document.LoadStrings({{"ID_A", {"Prompt A", "Tip A"}}});
  ToolbarEdits edits(document);
  // ID_B had no strings yet; setting one part creates them with the other part empty.
  EXPECT_EQ(edits.SetString(2, StringPart::Tooltip, "Tip B").change, EntryChange::Changed);
  edits.SetCommand(1, "ID_C");
  EXPECT_EQ(document.Strings().Of("ID_C"), (ButtonStrings{"Prompt A", "Tip A"}));
  EXPECT_EQ(document.Strings().Of("ID_A"), (ButtonStrings{"Prompt A", "Tip A"}));
  EXPECT_EQ(document.Strings().Of("ID_B"), (ButtonStrings{"", "Tip B"}));
  // The rename copied the strings, so from here on ID_A and ID_C change independently.
  edits.SetString(0, StringPart::Prompt, "Only A");
  EXPECT_EQ(document.Strings().Of("ID_A"), (ButtonStrings{"Only A", "Tip A"}));
  EXPECT_EQ(document.Strings().Of("ID_C"), (ButtonStrings{"Prompt A", "Tip A"}));
  // ID_C already has strings from the earlier rename. Those of the arriving button replace them
  // whole, so even its empty prompt wins over "Prompt A", for the other ID_C button as well.
  edits.SetCommand(2, "ID_C");
  EXPECT_EQ(document.Strings().Of("ID_C"), (ButtonStrings{"", "Tip B"})) << "the button's own";
}

// The picture index only says where the views keep a picture: the toolbar is the same.
TEST(ToolbarEdits, LinkingAPictureLeavesTheButtonsAsTheyWere) {
  ToolbarDocument document = Toolbar({"K", "-"});
  const ButtonList before = document.Buttons();
  ToolbarEdits edits(document);
  edits.LinkPicture(0, 7);
  // There is no entry 5; linking it must leave the toolbar alone.
  edits.LinkPicture(5, 7);
  EXPECT_EQ(document.Entries()[0].ImageIndex, 7);
  EXPECT_TRUE(SameButtons(document.Buttons(), before));
  // Unlike the index, the picture file is part of what SameButtons compares.
  edits.SetPicture(0, "/p/k.bmp");
  EXPECT_FALSE(SameButtons(document.Buttons(), before));
}

// A document is not new by construction, even with no entries; it becomes so by MarkNew() and
// stops being so by MarkInScript(). ResourceOf() goes the other way, from document to resource,
// with the bitmap path given by the caller.
TEST(ToolbarDocument, ANewToolbarIsNewUntilItIsInTheScript) {
  ToolbarDocument document({"IDR_TOOLS", "", "IDR_TOOLS", 16, 15, {}}, ScriptDialect::Vc6);
  EXPECT_FALSE(document.IsNew());
  document.MarkNew();
  EXPECT_TRUE(document.IsNew());
  EXPECT_EQ(document.Dialect(), ScriptDialect::Vc6);
  EXPECT_EQ(document.Strip().format, StripFormat{}) << "16 colours";
  document.MarkInScript();
  EXPECT_FALSE(document.IsNew());
  EXPECT_FALSE(Toolbar({"K"}).IsNew());
  const ToolbarResource resource = ResourceOf(Toolbar({"K", "-"}), "/p/res/bar.bmp");
  EXPECT_EQ(resource.bitmapPath, "/p/res/bar.bmp");
  EXPECT_EQ(resource.toolbarId, "IDR_BAR");
  EXPECT_EQ(resource.buttonWidth, 4);
  EXPECT_EQ(resource.entries.size(), 2u);
}

}  // namespace
}  // namespace morvane
