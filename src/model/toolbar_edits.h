#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/toolbar_document.h"

namespace morvane {

// What an edit did to the entries, for the views of them to follow.
enum class EntryChange { None, Inserted, Removed, Moved, Changed };

// Why an edit changed nothing.
enum class Refusal { None, NoEntry, NoButton, NoCommand, BadSymbol };

struct EditResult {
  EntryChange change = EntryChange::None;
  int index = -1;  // the entry inserted, removed or changed; the moved one where it was
  int to = -1;     // where the moved one is now
  Refusal refusal = Refusal::None;
  std::string message;  // the refusal, as said to the person
};

// The names a symbol the program makes must not take besides the toolbar's own: those the
// project's header defines. Asked for only by the edits that make a symbol.
using ProjectNames = std::function<std::vector<std::string>()>;

// Why an index names no entry, if it does not.
std::optional<std::string> EntryProblem(const ToolbarDocument& document, int index);
// Why a place is none to insert an entry at (0 to the count of entries), if it is not.
std::optional<std::string> PlaceProblem(const ToolbarDocument& document, int at);
// Why an entry can take no symbol and no picture, if it cannot: it is none, or a separator.
std::optional<std::string> ButtonProblem(const ToolbarDocument& document, int index);

// The edits of the document's button list, each by the rules of the list, once: what changed
// comes back for the views to follow, and an edit the rules refuse changes nothing and says why.
// Symbols the program makes are new to the toolbar and to the project (SymbolNamer); a new button
// is numbered by the count of entries before the edit.
class ToolbarEdits {
 public:
  explicit ToolbarEdits(ToolbarDocument& document, ProjectNames projectNames = {});

  // A new button "IDR_BUTTON_<count>", marked new, at a place of PlaceProblem.
  EditResult InsertButton(int at);
  EditResult InsertSeparator(int at);
  // A new button showing the picture file, named after the file the person chose (the picture
  // may be a resized copy of it: see SymbolForPictureFile), marked new.
  EditResult InsertPicture(int at, const std::string& picture, const std::string& namedAfter);
  EditResult Remove(int index);
  // The entry at from ends at to; nothing changes when the two are one.
  EditResult Move(int from, int to);
  // A separator loses its symbol and picture for good; a separator made a button gets a new
  // symbol, as a new button does. The new mark is left as it is.
  EditResult SetKind(int index, EntryKind kind);
  // A button's symbol from the text typed for it (see CommandSymbol), marked new; the strings the
  // button showed go with it, those of its former symbol stay for the other buttons that have it.
  // A text that makes no allowed symbol is refused (kSymbolRuleMessage), as is a separator.
  EditResult SetCommand(int index, const std::string& text);
  EditResult SetPicture(int index, const std::string& picture);
  // That part of the strings of the button's command, and so of every button with that command;
  // refused for an entry without command.
  EditResult SetString(int index, StringPart part, const std::string& text);

  // Where the views keep the entry's picture: the toolbar does not change.
  void LinkPicture(int index, int picture);

 private:
  std::vector<ButtonEntry>& Entries() { return m_document.m_buttons.entries; }
  std::string NewSymbol(const std::string& base) const;
  EditResult Insert(int at, ButtonEntry entry);

  ToolbarDocument& m_document;
  ProjectNames m_projectNames;
};

}  // namespace morvane
