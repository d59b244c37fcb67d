#include "rcwrite/script_writer.h"

#include <algorithm>
#include <functional>

#include "base/file_error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/text_file.h"
#include "rcread/block_comments.h"
#include "rcwrite/temp_output.h"
#include "rcwrite/toolbar_section.h"
#include "rcwrite/toolbar_text.h"

namespace morvane {

namespace {

constexpr char kSectionRule[] = "//";

// The identifier, blanks, then TOOLBAR as a word of its own: a file name containing TOOLBAR in
// the identifier's BITMAP line is no header.
bool IsHeaderOf(const std::string& line, const std::string& toolbarId) {
  const std::size_t n = toolbarId.size();
  if (n == 0 || line.size() <= n || !StartsWithWord(line, toolbarId)) return false;
  return StartsWithWord(TrimBlanks(line.substr(n)), "TOOLBAR");
}

// Index of the block's END line after the header at index header.
std::optional<std::size_t> BlockEnd(const ScriptLines& script, std::size_t header) {
  BlockComments comments;
  for (std::size_t i = header + 1; i < script.size(); ++i) {
    if (TrimBlanks(comments.Strip(script[i])) == "END") return i;
  }
  return std::nullopt;
}

void Append(ScriptLines& to, const ScriptLines& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

std::optional<std::size_t> FindLine(const ScriptLines& script, const char* text, std::size_t from) {
  const auto found = std::find(script.begin() + std::min(from, script.size()), script.end(), text);
  if (found == script.end()) return std::nullopt;
  return found - script.begin();
}

ScriptLines InsertedAt(const ScriptLines& script, std::size_t place, const ScriptLines& lines) {
  ScriptLines out(script.begin(), script.begin() + place);
  Append(out, lines);
  out.insert(out.end(), script.begin() + place, script.end());
  return out;
}

using ScriptEdit = std::function<std::optional<ScriptLines>(const ScriptLines&)>;

bool RewriteScript(const std::string& scriptPath, const std::string& tempFolder, Ui& ui,
                   const ScriptEdit& edit) {
  try {
    ScriptLines script;
    TextFormat format;
    if (!ReadTextLines(scriptPath, script, &format)) return false;
    const std::optional<ScriptLines> edited = edit(script);
    return edited && WriteTempFile(tempFolder, kTempScriptName, *edited, format);
  } catch (const FileError& error) {
    ui.Message(MessageKind::Error, error.what());
    return false;
  }
}

}  // namespace

std::optional<ScriptLines> ReplaceToolbarLines(const ScriptLines& script,
                                               const std::string& toolbarId,
                                               const std::vector<ButtonEntry>& buttons) {
  ScriptLines out;
  bool replaced = false;
  for (std::size_t i = 0; i < script.size(); ++i) {
    out.push_back(script[i]);
    if (!IsHeaderOf(script[i], toolbarId)) continue;
    const std::optional<std::size_t> end = BlockEnd(script, i);
    if (!end) return std::nullopt;
    Append(out, ToolbarBlockLines(buttons));
    i = *end;
    replaced = true;
  }
  if (!replaced) return std::nullopt;
  return out;
}

std::optional<ScriptLines> InsertToolbarLines(const ScriptLines& script,
                                              const ScriptLines& toolbar) {
  const std::optional<std::size_t> title = FindLine(script, kToolbarSectionTitle, 0);
  if (!title) {
    const std::size_t place = ToolbarSectionPlace(script);
    ScriptLines section;
    if (place > 0 && !TrimBlanks(script[place - 1]).empty()) section.push_back("");
    Append(section, ToolbarSectionHead());
    Append(section, toolbar);
    return InsertedAt(script, place, section);
  }
  const std::optional<std::size_t> rule = FindLine(script, kSectionRule, *title + 1);
  if (!rule) return std::nullopt;
  return InsertedAt(script, *rule + 1, toolbar);
}

ScriptLines NewToolbarLines(const ToolbarResource& toolbar, int dialect) {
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
  return RewriteScript(scriptPath, tempFolder, ui, [&](const ScriptLines& script) {
    return ReplaceToolbarLines(script, toolbarId, buttons);
  });
}

bool InsertNewToolbarBlock(const std::string& scriptPath, const ToolbarResource& toolbar,
                           int dialect, const std::string& tempFolder, Ui& ui) {
  if (toolbar.toolbarId.empty() || toolbar.bitmapId.empty()) return false;
  return RewriteScript(scriptPath, tempFolder, ui, [&](const ScriptLines& script) {
    return InsertToolbarLines(script, NewToolbarLines(toolbar, dialect));
  });
}

}  // namespace morvane
