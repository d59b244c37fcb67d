/*
 * Finds the TOOLBAR blocks of one toolbar ID in a lexed script and pairs them with that ID's
 * BITMAP lines. FindToolbarBlocks makes a single pass over the code lines, counting LANGUAGE
 * statements as sections, collecting bitmap lines and letting ReadBlock take each block from
 * header to end. Bitmaps are assigned only after the pass, because a bitmap line may stand below
 * the block it belongs to. One block that can't be read empties the whole result and sets a
 * warning, so callers get either all blocks or none.
 */
#include "rcread/toolbar_blocks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "base/strings.h"
#include "rcread/defined_values.h"

namespace morvane {

namespace {

constexpr std::string_view kToolbarWord = "TOOLBAR";
constexpr std::string_view kBitmapWord = "BITMAP";
// The memory options the resource compiler takes (and ignores) before a resource's data.
constexpr std::array<std::string_view, 9> kMemoryOptions{"DISCARDABLE", "FIXED",    "IMPURE",
                                                         "LOADONCALL",  "MOVEABLE", "NONSHARED",
                                                         "PRELOAD",     "PURE",     "SHARED"};

// The cast matters: std::isspace is undefined for a negative char, which bytes above 127 can be.
bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// The keyword must be given in upper case, since only the word's letters are converted: "button"
// matches "BUTTON", but no word matches a keyword holding a lower-case letter.
bool EqualsKeyword(std::string_view word, std::string_view keyword) {
  if (word.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // ASCII only, as the resource compiler reads keywords; no locale call per character.
    const char c =
        word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
    if (c != keyword[i]) return false;
  }
  return true;
}

// Whether text holds keyword, in any case, at position at, followed by a blank.
bool KeywordAt(std::string_view text, std::size_t at, std::string_view keyword) {
  const std::size_t end = at + keyword.size();
  // The size test comes first so that substr never gets a position past the end. It also means
  // that a keyword ending the line does not count: there has to be a blank after it.
  return end < text.size() && IsBlank(text[end]) &&
         EqualsKeyword(text.substr(at, keyword.size()), keyword);
}

std::string_view FirstWord(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return line.substr(0, end);
}

// The line's first word, after the blanks it may be indented by: the compiler takes them.
std::string_view IndentedFirstWord(std::string_view line) {
  return FirstWord(line.substr(SkipBlanks(line, 0)));
}

// Where the second word starts when the line's first word is name (and name is not empty).
std::optional<std::size_t> SecondWordOf(std::string_view line, std::string_view name) {
  // A blank line has an empty first word, so without the test for an empty name it would match
  // one. The comparison is case-sensitive, unlike that of keywords.
  if (name.empty() || IndentedFirstWord(line) != name) return std::nullopt;
  // With no second word this is the line's length, which KeywordAt then turns down.
  return SkipBlanks(line, SkipBlanks(line, 0) + name.size());
}

bool IsLanguageStatement(std::string_view line) {
  return KeywordAt(line, SkipBlanks(line, 0), "LANGUAGE");
}

std::vector<std::string_view> Words(std::string_view code) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < code.size();) {
    while (at < code.size() && IsSpace(code[at])) ++at;
    const std::size_t start = at;
    while (at < code.size() && !IsSpace(code[at])) ++at;
    if (at > start) words.push_back(code.substr(start, at - start));
  }
  return words;
}

// The entry a line of a block's body gives: BUTTON and one command, or SEPARATOR alone.
std::optional<ButtonEntry> EntryOf(const std::vector<std::string_view>& words) {
  // The word count is exact: a BUTTON line with a third word gives no entry, and ReadBlock then
  // refuses the block.
  if (words.size() == 2 && EqualsKeyword(words[0], kButtonKind)) {
    return ButtonEntry::Button(std::string(words[1]));
  }
  if (words.size() == 1 && EqualsKeyword(words[0], kSeparatorKind)) return ButtonEntry::Separator();
  return std::nullopt;
}

bool IsOneWord(const std::vector<std::string_view>& words, std::string_view keyword,
               const char* brace) {
  return words.size() == 1 && (EqualsKeyword(words[0], keyword) || words[0] == brace);
}

bool IsMemoryOption(std::string_view word) {
  return std::any_of(kMemoryOptions.begin(), kMemoryOptions.end(),
                     [&](std::string_view option) { return EqualsKeyword(word, option); });
}

// A button side as a TOOLBAR line writes it: an integer that the compiled 16-bit field holds.
std::optional<int> SideValue(std::string_view text) {
  const std::optional<long long> value = IntegerValue(text);
  // The range spans both the signed and the unsigned reading of 16 bits: -32768 and 65535 pass,
  // -32769 and 65536 do not.
  if (!value || *value < -0x8000 || *value > 0xFFFF) return std::nullopt;
  return static_cast<int>(*value);
}

// "rx, ry" after the TOOLBAR keyword and any memory options: two numbers and nothing else.
std::optional<ButtonSize> HeaderSize(std::string_view code, std::size_t keyword) {
  std::string_view rest = TrimBlanks(code.substr(keyword + kToolbarWord.size()));
  for (std::string_view word = FirstWord(rest); word.size() < rest.size() && IsMemoryOption(word);
       word = FirstWord(rest)) {
    // Each round drops one leading option: "DISCARDABLE 16, 15" becomes "16, 15", and the loop
    // stops at "16,", which is no option.
    rest = TrimBlanks(rest.substr(word.size()));
  }
  const auto comma = rest.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = SideValue(rest.substr(0, comma));
  const std::optional<int> height = SideValue(rest.substr(comma + 1));
  if (!width || !height) return std::nullopt;
  return ButtonSize{*width, *height};
}

std::string StripQuotes(const std::string& text) {
  const auto first = text.find_first_not_of('"');
  if (first == std::string::npos) return "";
  // The last search always finds something, as the first one did. Quotes inside the text stay.
  return text.substr(first, text.find_last_not_of('"') - first + 1);
}

struct BitmapLine {
  int section;
  std::size_t line;
  std::string path;
};

// Reads the block whose header is at block.header; false when it is left open.
bool ReadBlock(const LexedScript& script, ToolbarBlock& block, std::size_t keyword) {
  // A size that can't be read does not fail the block; the lines below the header decide that.
  block.size = HeaderSize(script.Code(block.header), keyword);
  bool opened = false;
  for (std::size_t i = block.header + 1; i < script.size(); ++i) {
    if (!script.IsCode(i)) continue;
    const std::vector<std::string_view> words = Words(script.Code(i));
    if (words.empty()) continue;
    if (!opened) {
      // The first line with words after the header has to be the opening one, alone on its line; a
      // statement in between refuses the block.
      if (!IsOneWord(words, "BEGIN", "{") || script.StartsInComment(i)) return false;
      block.open = i;
      opened = true;
    } else if (IsOneWord(words, "END", "}")) {
      block.close = i;
      return !script.EndsInComment(i) && script.Balanced(block.open, block.close);
    } else if (const std::optional<ButtonEntry> entry = EntryOf(words)) {
      block.entries.push_back(*entry);
      // Both vectors grow together, so entryLines[k] is the line of entries[k].
      block.entryLines.push_back(i);
    } else {
      return false;
    }
  }
  return false;
}

void AssignBitmaps(std::vector<ToolbarBlock>& blocks, const std::string& toolbarId,
                   const std::vector<BitmapLine>& bitmaps) {
  // Calling back() on an empty vector is undefined, so this return must stay ahead of the loop.
  if (bitmaps.empty()) return;
  for (ToolbarBlock& block : blocks) {
    // The script's last bitmap is the fallback, and a later match in the block's own section
    // replaces an earlier one. With bitmaps in sections 1 and 2, a block in section 1 takes the
    // first, and one in section 3 takes the second.
    const BitmapLine* chosen = &bitmaps.back();
    for (const BitmapLine& bitmap : bitmaps) {
      if (bitmap.section == block.section) chosen = &bitmap;
    }
    block.bitmapLine = chosen->line;
    block.bitmapId = toolbarId;
    block.bitmapPath = chosen->path;
  }
}

}  // namespace

std::string BitmapFileOf(std::string_view rest) {
  const std::string text(TrimBlanks(rest));
  // A quoted path may hold blanks, so it is cut out from its closing quote backwards: DISCARDABLE
  // "my bar.bmp" gives my bar.bmp. The length test keeps size() - 2 from wrapping around on a lone
  // quote.
  if (text.size() >= 2 && text.back() == '"') {
    const auto open = text.rfind('"', text.size() - 2);
    if (open != std::string::npos) return text.substr(open + 1, text.size() - open - 2);
  }
  // Without a closing quote the path is the last word, whatever options stand before it.
  const auto blank = text.find_last_of(" \t");
  return StripQuotes(blank == std::string::npos ? text : text.substr(blank + 1));
}

std::optional<std::string> ToolbarHeaderName(std::string_view line) {
  const std::string_view name = IndentedFirstWord(line);
  const std::optional<std::size_t> second = SecondWordOf(line, name);
  // The name is the line's own first word, so the second word is missing here only when the line
  // is blank.
  if (!second || !KeywordAt(line, *second, kToolbarWord)) return std::nullopt;
  return std::string(name);
}

ToolbarBlocks FindToolbarBlocks(const LexedScript& script, const std::string& toolbarId) {
  ToolbarBlocks found;
  std::vector<BitmapLine> bitmaps;
  int section = 0;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (!script.IsCode(i)) continue;
    const std::string_view line = script.Code(i);
    if (IsLanguageStatement(line)) ++section;
    const std::optional<std::size_t> second = SecondWordOf(line, toolbarId);
    if (!second) continue;
    if (KeywordAt(line, *second, kBitmapWord)) {
      bitmaps.push_back({section, i, BitmapFileOf(line.substr(*second + kBitmapWord.size()))});
    } else if (KeywordAt(line, *second, kToolbarWord)) {
      ToolbarBlock block;
      block.header = i;
      block.section = section;
      if (!ReadBlock(script, block, *second)) {
        // The scan goes on right below the header, so the refused block's lines are read again as
        // ordinary ones.
        found.unclosed.push_back(i);
        continue;
      }
      // Skips the body; the loop's increment then moves to the line after the closing one.
      i = block.close;
      found.blocks.push_back(std::move(block));
    }
  }
  if (!found.unclosed.empty()) {
    // The headers in unclosed remain, so a caller can still tell which blocks failed.
    found.blocks.clear();
    found.failure = ScriptMessage{MessageKind::Warning, kParseWarning};
  }
  AssignBitmaps(found.blocks, toolbarId, bitmaps);
  return found;
}

ToolbarBlocks FindToolbarBlocks(const std::vector<std::string>& script,
                                const std::string& toolbarId) {
  return FindToolbarBlocks(LexedScript(script, Reader::ResourceCompiler), toolbarId);
}

ToolbarBlocks FindToolbarBlocks(const std::vector<std::string_view>& script,
                                const std::string& toolbarId) {
  return FindToolbarBlocks(LexedScript(script, Reader::ResourceCompiler), toolbarId);
}

}  // namespace morvane
