/*
 * Turns the blocks found for a toolbar's ID into one resource plus the messages to show, without
 * touching the Ui. Both ParseToolbarText overloads run the same template, which takes the first
 * block; TakeToolbarParse then shows the messages and hands the resource over, and
 * ParseToolbarResource chains these steps for a script on disk.
 */
#include "rcread/toolbar_parser.h"

#include "base/reported_reading.h"
#include "base/text_file.h"

namespace morvane {

namespace {

ScriptMessage NotFound(const std::string& toolbarId) {
  return {MessageKind::Information,
          "Toolbar " + toolbarId + " not found on specified resource file."};
}

ScriptMessage SeveralBlocks(const std::string& toolbarId, std::size_t count) {
  return {MessageKind::Information, "The resource file holds " + std::to_string(count) +
                                        " blocks of toolbar " + toolbarId +
                                        ".\nThe first one is read."};
}

// A header without a size, or with a width of 0, gives the parse warning and no toolbar.
void ReadFirstBlock(const ToolbarBlock& block, const std::string& toolbarId, ToolbarParse& parse) {
  ToolbarResource& resource = parse.resource;
  resource.bitmapId = block.bitmapId;
  resource.bitmapPath = block.bitmapPath;
  if (block.size) {
    resource.buttonWidth = block.size->width;
    resource.buttonHeight = block.size->height;
  }
  // The bitmap and any size are stored by now and reach the caller even so, but the entries stay
  // empty, which Parse takes for a failure. A height of 0 passes.
  if (!block.size || resource.buttonWidth == 0) {
    parse.messages.push_back({MessageKind::Warning, kParseWarning});
    return;
  }
  resource.toolbarId = toolbarId;
  resource.entries = block.entries;
}

template <typename Line>
ToolbarParse Parse(const std::vector<Line>& script, const std::string& toolbarId) {
  ToolbarParse parse;
  const ToolbarBlocks found = FindToolbarBlocks(script, toolbarId);
  if (found.failure) {
    parse.messages.push_back(*found.failure);
    return parse;
  }
  if (!found.blocks.empty()) ReadFirstBlock(found.blocks.front(), toolbarId, parse);
  // Covers no block, a block without entries and a refused header alike, so a header without a
  // size gives two messages: the parse warning, then this one.
  if (parse.resource.entries.empty()) {
    parse.messages.push_back(NotFound(toolbarId));
    return parse;
  }
  if (found.blocks.size() > 1)
    parse.messages.push_back(SeveralBlocks(toolbarId, found.blocks.size()));
  parse.parsed = true;
  return parse;
}

}  // namespace

ToolbarParse ParseToolbarText(const std::vector<std::string>& script,
                              const std::string& toolbarId) {
  return Parse(script, toolbarId);
}

ToolbarParse ParseToolbarText(const std::vector<std::string_view>& script,
                              const std::string& toolbarId) {
  return Parse(script, toolbarId);
}

bool TakeToolbarParse(ToolbarParse parse, ToolbarResource& resource, Ui& ui) {
  for (const ScriptMessage& message : parse.messages) ui.Message(message.kind, message.text);
  // These fields are overwritten even when the parse failed, while the entries below are added to
  // those the resource already holds; a caller that wants only the new ones passes a resource
  // without entries.
  resource.bitmapId = parse.resource.bitmapId;
  resource.bitmapPath = parse.resource.bitmapPath;
  resource.toolbarId = parse.resource.toolbarId;
  resource.buttonWidth = parse.resource.buttonWidth;
  resource.buttonHeight = parse.resource.buttonHeight;
  for (ButtonEntry& entry : parse.resource.entries) resource.entries.push_back(std::move(entry));
  return parse.parsed;
}

bool ParseToolbarResource(const std::string& scriptPath, const std::string& toolbarId,
                          ToolbarResource& resource, Ui& ui) {
  TextReader reader;
  if (OpenReported(reader, scriptPath, ui) != OpenResult::Opened) return false;
  return TakeToolbarParse(ParseToolbarText(reader.Lines(), toolbarId), resource, ui);
}

}  // namespace morvane
