#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/button_entry.h"
#include "base/toolbar_resource.h"
#include "bitmaps/strip_format.h"
#include "imagekit/picture.h"
#include "model/button_list.h"

namespace morvane {

// What the toolbar at one button size draws its buttons from: the size, how its strip file stored
// its pixels and the strip's columns beyond the buttons' cells (artwork menus may use), which
// Generate writes back as they were. A new toolbar's strip has 16 colours and no such columns.
struct ToolbarStrip {
  int buttonWidth = 0;
  int buttonHeight = 0;
  StripFormat format;
  imagekit::Picture extraCells;
};

// The toolbar being edited, as the script holds it or New starts it: its resource IDs, its
// buttons with their strings, and its strip. Its buttons change only through ToolbarEdits; where
// its files lie is the ProjectPaths'.
class ToolbarDocument {
 public:
  // No toolbar.
  ToolbarDocument() = default;
  // A toolbar as its TOOLBAR block reads (the bitmap path aside), the block's lines of the
  // dialect; in the script until MarkNew says otherwise.
  explicit ToolbarDocument(const ToolbarResource& resource,
                           ScriptDialect dialect = ScriptDialect::Current);

  const std::string& ToolbarId() const { return m_toolbarId; }
  const std::string& BitmapId() const { return m_bitmapId; }
  int ButtonWidth() const { return m_strip.buttonWidth; }
  int ButtonHeight() const { return m_strip.buttonHeight; }
  // The form of its lines when Generate inserts it.
  ScriptDialect Dialect() const { return m_dialect; }
  // Made by New and not yet in the script: Generate inserts its block instead of replacing one.
  bool IsNew() const { return m_isNew; }
  const std::vector<ButtonEntry>& Entries() const { return m_buttons.entries; }
  const CommandStrings& Strings() const { return m_buttons.strings; }
  const ButtonList& Buttons() const { return m_buttons; }
  const ToolbarStrip& Strip() const { return m_strip; }

  // The strings the script gives the commands; edits of them are forgotten.
  void LoadStrings(std::map<std::string, ButtonStrings> script);
  // What Scan found of the strip file.
  void SetStripFormat(StripFormat format) { m_strip.format = format; }
  void SetExtraCells(imagekit::Picture cells) { m_strip.extraCells = std::move(cells); }
  void MarkNew() { m_isNew = true; }
  // Generate has put the new toolbar into the script: from then on it replaces its block.
  void MarkInScript() { m_isNew = false; }
  // The buttons as they were at another moment (undo, redo).
  void RestoreButtons(ButtonList buttons) { m_buttons = std::move(buttons); }

 private:
  friend class ToolbarEdits;

  std::string m_toolbarId;
  std::string m_bitmapId;
  ScriptDialect m_dialect = ScriptDialect::Current;
  bool m_isNew = false;
  ButtonList m_buttons;
  ToolbarStrip m_strip;
};

// The document as a script would hold it, its strip at bitmapPath.
ToolbarResource ResourceOf(const ToolbarDocument& document, const std::string& bitmapPath);

}  // namespace morvane
