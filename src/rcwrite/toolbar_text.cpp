/*
 * Builds the resource script lines of a toolbar and its bitmap, keeping no state.
 * FormatToolbarText joins the header line and the block lines; the dialect changes only the
 * keywords of header and bitmap lines.
 */
#include "rcwrite/toolbar_text.h"

namespace morvane {

std::string ToolbarHeaderLine(const std::string& toolbarId, int width, int height,
                              ScriptDialect dialect) {
  const char* keyword = dialect == ScriptDialect::Vc6 ? "\tTOOLBAR DISCARDABLE\t" : "\tTOOLBAR\t";
  return toolbarId + keyword + std::to_string(width) + "," + std::to_string(height);
}

std::string BitmapLine(const std::string& bitmapId, const std::string& fileName,
                       ScriptDialect dialect) {
  const char* keyword = dialect == ScriptDialect::Vc6 ? "\tBITMAP  MOVEABLE PURE\t" : "\tBITMAP\t";
  // The backslash is doubled in the script too, where a string literal escapes it: main.bmp
  // becomes "res\\main.bmp".
  return bitmapId + keyword + "\"res\\\\" + fileName + "\"";
}

std::string ToolbarEntryLine(const ButtonEntry& entry) {
  return entry.IsButton() ? "\tBUTTON\t" + entry.Command : "\tSEPARATOR";
}

std::vector<std::string> ToolbarBlockLines(const std::vector<ButtonEntry>& buttons) {
  // An empty list still gives BEGIN and END, so the block is complete.
  std::vector<std::string> lines{"BEGIN"};
  for (const ButtonEntry& entry : buttons) lines.push_back(ToolbarEntryLine(entry));
  lines.push_back("END");
  return lines;
}

std::string FormatToolbarText(const ToolbarResource& toolbar, ScriptDialect dialect) {
  std::string text =
      ToolbarHeaderLine(toolbar.toolbarId, toolbar.buttonWidth, toolbar.buttonHeight, dialect) +
      "\n";
  for (const std::string& line : ToolbarBlockLines(toolbar.entries)) text += line + "\n";
  return text;
}

}  // namespace morvane
