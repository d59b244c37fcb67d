/*
 * Applies edits to a toolbar document's entries and command strings. Each edit that returns a
 * result checks its input before it changes anything, so a refusal leaves the document as it was
 * and carries a message. The result otherwise tells what changed and at which index. New symbols
 * are checked against the entries and the project's names at the moment of the edit.
 */
#include "model/toolbar_edits.h"

#include <utility>

#include "model/symbol_namer.h"
#include "model/toolbar_rules.h"

namespace morvane {

namespace {

int Count(const ToolbarDocument& document) {
  return static_cast<int>(document.Entries().size());
}

std::string NotAnEntry(const ToolbarDocument& document, int index) {
  return "index " + std::to_string(index) + " is not an entry (there are " +
         std::to_string(Count(document)) + ")";
}

EditResult Refused(Refusal refusal, std::string message) {
  // The -1 stands for no index; a change without a destination has it in its second index too.
  return {EntryChange::None, -1, -1, refusal, std::move(message)};
}

EditResult Changed(EntryChange change, int index, int to = -1) {
  return {change, index, to, Refusal::None, {}};
}

// The refusal of an index that names no entry, or of an entry that is no button.
std::optional<EditResult> ButtonRefusal(const ToolbarDocument& document, int index) {
  // The index is tested first because ButtonProblem reports a bad index and a separator alike as
  // text, while the caller needs NoEntry told apart from NoButton.
  if (const auto problem = EntryProblem(document, index))
    return Refused(Refusal::NoEntry, *problem);
  if (const auto problem = ButtonProblem(document, index)) {
    return Refused(Refusal::NoButton, *problem);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> EntryProblem(const ToolbarDocument& document, int index) {
  if (index >= 0 && index < Count(document)) return std::nullopt;
  return NotAnEntry(document, index);
}

std::optional<std::string> PlaceProblem(const ToolbarDocument& document, int at) {
  // A place may equal the count, which means after the last entry: with three entries, 0 to 3 are
  // places but only 0 to 2 are entries.
  if (at >= 0 && at <= Count(document)) return std::nullopt;
  return NotAnEntry(document, at);
}

std::optional<std::string> ButtonProblem(const ToolbarDocument& document, int index) {
  // Must come before the access below, which does not check its index.
  if (auto problem = EntryProblem(document, index)) return problem;
  if (!document.Entries()[index].IsSeparator()) return std::nullopt;
  return "entry " + std::to_string(index) + " is a separator, which has no symbol and no picture";
}

ToolbarEdits::ToolbarEdits(ToolbarDocument& document, ProjectNames projectNames)
    : m_document(document), m_projectNames(std::move(projectNames)) {}

// Builds a new namer on each call, so names are current but the result is not reserved: the entry
// must be in the list before the next symbol is made.
std::string ToolbarEdits::NewSymbol(const std::string& base) const {
  const std::vector<std::string> names =
      m_projectNames ? m_projectNames() : std::vector<std::string>{};
  return SymbolNamer(m_document.Entries(), names).Take(base);
}

EditResult ToolbarEdits::Insert(int at, ButtonEntry entry) {
  Entries().insert(Entries().begin() + at, std::move(entry));
  return Changed(EntryChange::Inserted, at);
}

EditResult ToolbarEdits::InsertButton(int at) {
  if (auto problem = PlaceProblem(m_document, at)) return Refused(Refusal::NoEntry, *problem);
  // The number is the count before the insertion: with five entries the base is IDR_BUTTON_5, and
  // if that is taken, the symbol becomes IDR_BUTTON_5_2.
  ButtonEntry entry =
      ButtonEntry::Button(NewSymbol("IDR_BUTTON_" + std::to_string(Count(m_document))));
  entry.IsNew = true;
  return Insert(at, std::move(entry));
}

EditResult ToolbarEdits::InsertSeparator(int at) {
  if (auto problem = PlaceProblem(m_document, at)) return Refused(Refusal::NoEntry, *problem);
  return Insert(at, ButtonEntry::Separator());
}

EditResult ToolbarEdits::InsertPicture(int at, const std::string& picture,
                                       const std::string& namedAfter) {
  if (auto problem = PlaceProblem(m_document, at)) return Refused(Refusal::NoEntry, *problem);
  // The picture index starts at -1 until LinkPicture sets it.
  return Insert(
      at, {NewSymbol(SymbolForPictureFile(namedAfter)), EntryKind::Button, picture, -1, true});
}

EditResult ToolbarEdits::Remove(int index) {
  if (auto problem = EntryProblem(m_document, index)) return Refused(Refusal::NoEntry, *problem);
  Entries().erase(Entries().begin() + index);
  return Changed(EntryChange::Removed, index);
}

EditResult ToolbarEdits::Move(int from, int to) {
  for (const int index : {from, to}) {
    if (auto problem = EntryProblem(m_document, index)) return Refused(Refusal::NoEntry, *problem);
  }
  // Tested after the indices, so equal but invalid ones are still refused.
  if (from == to) return {};
  ButtonEntry entry = std::move(Entries()[from]);
  Entries().erase(Entries().begin() + from);
  // The destination is the entry's index after the move, so it needs no shift for the erased one:
  // moving 0 to 2 in A, B, C gives B, C, A.
  Entries().insert(Entries().begin() + to, std::move(entry));
  return Changed(EntryChange::Moved, from, to);
}

EditResult ToolbarEdits::SetKind(int index, EntryKind kind) {
  if (auto problem = EntryProblem(m_document, index)) return Refused(Refusal::NoEntry, *problem);
  ButtonEntry& entry = Entries()[index];
  entry.Kind = kind;
  // A separator has no symbol and no picture, so what the button had is cleared; turning it back
  // into a button makes a new symbol.
  if (kind == EntryKind::Separator) {
    entry.Command.clear();
    entry.ImageFile.clear();
    entry.ImageIndex = -1;
  } else if (entry.Command.empty()) {
    // Reached only without a symbol, so a button set to be a button again keeps its own. The count
    // includes this entry: a lone separator gets the base IDR_BUTTON_1.
    entry.Command = NewSymbol("IDR_BUTTON_" + std::to_string(Count(m_document)));
    entry.IsNew = true;
  }
  return Changed(EntryChange::Changed, index);
}

EditResult ToolbarEdits::SetCommand(int index, const std::string& text) {
  const std::string symbol = CommandSymbol(text);
  // The symbol is judged before the index, so a bad symbol at a bad index is refused as BadSymbol.
  if (!IsAllowedSymbol(symbol)) {
    return Refused(Refusal::BadSymbol,
                   "The symbol \"" + symbol + "\" is not allowed.\n" + kSymbolRuleMessage + ".");
  }
  if (auto refused = ButtonRefusal(m_document, index)) return *refused;
  ButtonEntry& entry = Entries()[index];
  const std::string before = std::exchange(entry.Command, symbol);
  entry.IsNew = true;
  CommandStrings& strings = m_document.m_buttons.strings;
  if (before != symbol) {
    const ButtonStrings shown = strings.Of(before);
    // Strings are keyed by symbol, so they are copied to the new one to stay with the button. The
    // old symbol keeps its own for other buttons, and without any to copy, those of the new symbol
    // stay.
    if (!shown.IsEmpty()) strings.Set(symbol, shown);
  }
  return Changed(EntryChange::Changed, index);
}

EditResult ToolbarEdits::SetPicture(int index, const std::string& picture) {
  if (auto refused = ButtonRefusal(m_document, index)) return *refused;
  Entries()[index].ImageFile = picture;
  return Changed(EntryChange::Changed, index);
}

EditResult ToolbarEdits::SetString(int index, StringPart part, const std::string& text) {
  if (auto problem = EntryProblem(m_document, index)) return Refused(Refusal::NoEntry, *problem);
  const ButtonEntry& entry = Entries()[index];
  if (!entry.IsButton() || entry.Command.empty()) {
    return Refused(Refusal::NoCommand,
                   "entry " + std::to_string(index) + " is no button with a symbol");
  }
  CommandStrings& strings = m_document.m_buttons.strings;
  // Set replaces both strings, so the pair is read first and one part changed. Every button with
  // this symbol shows the result.
  ButtonStrings changed = strings.Of(entry.Command);
  (part == StringPart::Prompt ? changed.prompt : changed.tooltip) = text;
  strings.Set(entry.Command, std::move(changed));
  return Changed(EntryChange::Changed, index);
}

void ToolbarEdits::LinkPicture(int index, int picture) {
  // A bad index is ignored, and no result is returned: the picture index is left out when entries
  // are compared.
  if (!EntryProblem(m_document, index)) Entries()[index].ImageIndex = picture;
}

}  // namespace morvane
