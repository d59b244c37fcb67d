/*
 * Produces a copy of a script with a toolbar's entries rewritten or a new toolbar added. The text
 * functions lex the script, work out edits as line ranges with their new lines, and splice these
 * into the original bytes in one go, so that line indices stay those of the unedited script. The
 * file functions wrap them in RewriteScript, which reads the script and writes the result to the
 * temp folder; the script itself is left as it was. An empty optional at any step means nothing is
 * written.
 */
#include "rcwrite/script_writer.h"

#include <algorithm>
#include <functional>

#include "base/file_error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/text_file.h"
#include "base/text_lines.h"
#include "rcread/toolbar_blocks.h"
#include "rcwrite/rewritten_block.h"
#include "rcwrite/temp_output.h"
#include "rcwrite/toolbar_section.h"
#include "rcwrite/toolbar_text.h"

namespace morvane {

namespace {

constexpr char kSectionRule[] = "//";

// Ignores the bitmap's symbol, the language section and the line positions, so the same strip
// repeated per language counts as alike.
bool Alike(const ToolbarBlock& a, const ToolbarBlock& b) {
  return a.size == b.size && a.entries == b.entries && a.bitmapPath == b.bitmapPath;
}

bool AllAlike(const std::vector<ToolbarBlock>& blocks) {
  return std::all_of(blocks.begin(), blocks.end(),
                     [&](const ToolbarBlock& block) { return Alike(block, blocks.front()); });
}

// How many of the blocks, from the first, the entries go into; 0 when the person declines.
std::size_t BlocksToWrite(const std::vector<ToolbarBlock>& blocks, const std::string& toolbarId,
                          Ui& ui) {
  // A single block is alike to itself, so the question comes up only from two blocks on.
  if (AllAlike(blocks)) return blocks.size();
  const std::string question = "The resource file holds " + std::to_string(blocks.size()) +
                               " different blocks of toolbar " + toolbarId +
                               ".\nWrite the toolbar into the first one only?";
  return ui.AskYesNo(question, MessageKind::Question) ? 1 : 0;
}

// The first line from from on that is the text and that the compiler reads: a comment line of a
// live region, not inside another comment.
std::optional<std::size_t> FindLine(const ScriptLines& script, const LexedScript& lexed,
                                    const char* text, std::size_t from) {
  for (std::size_t i = from; i < script.size(); ++i) {
    // The whole line has to match, so a title with blanks before or after it is not found.
    if (script[i] == text && lexed.StartsLive(i)) return i;
  }
  return std::nullopt;
}

void Append(ScriptLines& to, const ScriptLines& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// Where and what a new toolbar adds to the script's lines; nothing when that place is not one
// the compiler reads.
std::optional<LineEdit> NewToolbarEdit(const ScriptLines& script, const ScriptLines& toolbar) {
  const LexedScript lexed(script, Reader::ResourceCompiler);
  const std::optional<std::size_t> title = FindLine(script, lexed, kToolbarSectionTitle, 0);
  std::optional<LineEdit> edit;
  if (!title) {
    const std::size_t place = ToolbarSectionPlace(lexed);
    edit = LineEdit{place, 0, {}};
    // An empty line sets the new head off from text above it; at the top of the script or below a
    // blank line none is needed.
    if (place > 0 && !TrimBlanks(script[place - 1]).empty()) edit->lines.push_back("");
    Append(edit->lines, ToolbarSectionHead());
    Append(edit->lines, toolbar);
  } else if (const auto rule = FindLine(script, lexed, kSectionRule, *title + 1)) {
    edit = LineEdit{*rule + 1, 0, toolbar};
  }
  if (!edit || !lexed.IsLivePlace(edit->first)) return std::nullopt;
  return edit;
}

using ScriptEdit = std::function<std::optional<std::string>(const std::string&)>;

bool RewriteScript(const std::string& scriptPath, const std::string& tempFolder, Ui& ui,
                   const ScriptEdit& edit) {
  try {
    std::string script;
    if (!ReadFileBytes(scriptPath, script)) return false;
    const std::optional<std::string> edited = edit(script);
    std::string().swap(script);  // not held while the edited copy is written
    // An edit that gave nothing ends here, before the temp file is touched.
    return edited && WriteTempBytes(tempFolder, kTempScriptName, *edited);
  } catch (const FileError& error) {
    ui.Message(MessageKind::Error, error.what());
    return false;
  }
}

// Splicing needs only where the lines lie, not their decoded text: that goes first, so that a
// large script is not held three times over.
std::string Splice(const std::string& script, TextLines& text, const std::vector<LineEdit>& edits) {
  std::vector<std::string>().swap(text.lines);
  return SpliceLines(script, text, edits);
}

// The edits that write the entries into the identifier's blocks; nothing when no block is
// written.
std::optional<std::vector<LineEdit>> BlockEdits(const std::vector<std::string_view>& lines,
                                                const std::string& toolbarId,
                                                const std::vector<ButtonEntry>& buttons, Ui& ui) {
  const LexedScript lexed(lines, Reader::ResourceCompiler);
  const ToolbarBlocks found = FindToolbarBlocks(lexed, toolbarId);
  if (found.failure) {
    ui.Message(found.failure->kind, found.failure->text);
    return std::nullopt;
  }
  if (found.blocks.empty()) return std::nullopt;
  const std::size_t count = BlocksToWrite(found.blocks, toolbarId, ui);
  if (count == 0) return std::nullopt;
  std::vector<LineEdit> edits;
  for (std::size_t i = 0; i < count; ++i) {
    const ToolbarBlock& block = found.blocks[i];
    // Both ends are replaced too: BEGIN at 12 and END at 15 make 4 lines. The indices of later
    // blocks need no shift, since no edit is applied before all are collected.
    edits.push_back({block.open, block.close - block.open + 1,
                     RewrittenBlockLines(lexed, lines, block, buttons)});
  }
  return edits;
}

}  // namespace

std::optional<std::string> ReplaceToolbarText(const std::string& script,
                                              const std::string& toolbarId,
                                              const std::vector<ButtonEntry>& buttons, Ui& ui) {
  // The lines are views, so what they look into has to stay until BlockEdits has returned edits
  // that own their strings; only then are the buffers below released.
  ViewedText viewed = ViewText(script);
  const std::optional<std::vector<LineEdit>> edits =
      BlockEdits(viewed.lines, toolbarId, buttons, ui);
  if (!edits) return std::nullopt;
  // Splicing needs only where the lines lie.
  std::vector<std::string_view>().swap(viewed.lines);
  std::vector<std::string>().swap(viewed.decoded);
  return SpliceLines(script, viewed.text, *edits);
}

std::optional<std::string> InsertToolbarText(const std::string& script,
                                             const ScriptLines& toolbar) {
  TextLines text = SplitText(script);
  const std::optional<LineEdit> edit = NewToolbarEdit(text.lines, toolbar);
  if (!edit) return std::nullopt;
  // Splice empties text.lines, so the edit has to be complete, with its own copies of the lines,
  // by now.
  return Splice(script, text, {*edit});
}

ScriptLines NewToolbarLines(const ToolbarResource& toolbar, ScriptDialect dialect) {
  ScriptLines lines{
      BitmapLine(toolbar.bitmapId, FileNameOf(toolbar.bitmapPath), dialect), "",
      ToolbarHeaderLine(toolbar.toolbarId, toolbar.buttonWidth, toolbar.buttonHeight, dialect)};
  Append(lines, ToolbarBlockLines(toolbar.entries));
  lines.push_back("");
  return lines;
}

bool ReplaceToolbarBlock(const std::string& scriptPath, const std::string& toolbarId,
                         const std::vector<ButtonEntry>& buttons, const std::string& tempFolder,
                         Ui& ui) {
  // The lambda's references hold because RewriteScript calls it before returning.
  return RewriteScript(scriptPath, tempFolder, ui, [&](const std::string& script) {
    return ReplaceToolbarText(script, toolbarId, buttons, ui);
  });
}

bool InsertNewToolbarBlock(const std::string& scriptPath, const ToolbarResource& toolbar,
                           ScriptDialect dialect, const std::string& tempFolder, Ui& ui) {
  // Checked before the script is read, so no file is touched and no message shown.
  if (toolbar.toolbarId.empty() || toolbar.bitmapId.empty()) return false;
  return RewriteScript(scriptPath, tempFolder, ui, [&](const std::string& script) {
    return InsertToolbarText(script, NewToolbarLines(toolbar, dialect));
  });
}

}  // namespace morvane
