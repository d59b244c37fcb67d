/*
 * Finds the TOOLBAR blocks of one identifier in a script and pairs each with a bitmap path.
 * FindBlocks walks the lines once, counting LANGUAGE statements as sections, noting BITMAP lines
 * and handing each TOOLBAR header to ReadBlock, which reads up to the closing line. Bitmaps are
 * assigned after the walk, since a BITMAP line may stand below its toolbar. One block that cannot
 * be read makes the whole search fail with a warning and no blocks.
 */
#include "rcread/toolbar_blocks.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "base/strings.h"
#include "rcread/block_comments.h"

namespace morvane {

namespace {

constexpr std::string_view kToolbarWord = "TOOLBAR";
constexpr std::string_view kBitmapWord = "BITMAP";

// Wider than IsBlank: it also takes a carriage return, so a "BEGIN" with one behind it is still a
// single word.
bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// Only word is folded to upper case, so keyword must be passed in upper case.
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
  // The length test comes first and keeps substr in range; it also means that a keyword ending the
  // line does not count.
  return end < text.size() && IsBlank(text[end]) &&
         EqualsKeyword(text.substr(at, keyword.size()), keyword);
}

// Where the second word starts when the line's first word is name (and name is not empty).
std::optional<std::size_t> SecondWordOf(std::string_view line, std::string_view name) {
  // The name must start the line, in the same case, and end at a blank: IDR_MAIN does not match a
  // line that starts with IDR_MAINFRAME.
  if (name.empty() || line.size() <= name.size() || !line.starts_with(name) ||
      !IsBlank(line[name.size()])) {
    return std::nullopt;
  }
  return SkipBlanks(line, name.size());
}

std::string_view FirstWord(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return line.substr(0, end);
}

bool IsLanguageStatement(std::string_view line) {
  return KeywordAt(line, SkipBlanks(line, 0), "LANGUAGE");
}

// The words are views into code, which must outlive them.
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
  // The word count is part of the test: a BUTTON line with a third word is no entry, and ReadBlock
  // then gives up the block.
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

int DecimalValue(const std::string& text) {
  return std::atoi(text.c_str());
}

// "rx, ry" after the TOOLBAR keyword: the values around the last comma.
std::optional<ButtonSize> HeaderSize(const std::string& code, std::size_t keyword) {
  const std::size_t after = keyword + kToolbarWord.size() + 1;
  // The bound is checked because substr throws past the end, and the stripped line may be shorter
  // than the one keyword was found in.
  const std::string rest = after <= code.size() ? TrimBlanks(code.substr(after)) : "";
  const auto comma = rest.rfind(',');
  if (comma == std::string::npos || comma == 0) return std::nullopt;
  // Walks back from the comma to the blank before the width, passing over any flags. In
  // "DISCARDABLE 16, 15" the comma is at 14 and start stops at 12, which gives 16 and 15.
  std::size_t start = comma;
  while (start > 0 && !IsBlank(rest[start - 1])) --start;
  return ButtonSize{DecimalValue(rest.substr(start, comma - start)),
                    DecimalValue(rest.substr(comma + 1))};
}

std::string StripQuotes(const std::string& text) {
  const auto first = text.find_first_not_of('"');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of('"') - first + 1);
}

// A quoted path is taken whole, blanks included; otherwise the text after the last blank.
std::string BitmapPath(std::string_view line, std::size_t keywordEnd) {
  const std::string rest = TrimBlanks(std::string(line.substr(keywordEnd)));
  if (rest.size() >= 2 && rest.back() == '"') {
    // Searches back from before the closing quote, so flags ahead of the path are left out:
    // DISCARDABLE "res\my bar.bmp" gives res\my bar.bmp.
    const auto open = rest.rfind('"', rest.size() - 2);
    if (open != std::string::npos) return rest.substr(open + 1, rest.size() - open - 2);
  }
  std::size_t last = line.size();
  while (last > 0 && !IsBlank(line[last - 1])) --last;
  return StripQuotes(TrimBlanks(std::string(line.substr(last))));
}

// A BITMAP line of the toolbar's identifier, with the same section count that blocks carry, so
// that AssignBitmaps can match the two.
struct BitmapLine {
  int section;
  std::string path;
};

// Reads the block whose header is at block.header; false when it is left open.
template <typename Line>
bool ReadBlock(const std::vector<Line>& script, ToolbarBlock& block, std::size_t keyword) {
  // Each block starts with fresh comment state, so the header is read as standing outside any
  // comment.
  BlockComments comments;
  block.size = HeaderSize(comments.Strip(script[block.header]), keyword);
  bool opened = false;
  for (std::size_t i = block.header + 1; i < script.size(); ++i) {
    const bool inCommentBefore = comments.InComment();
    const std::string code = comments.Strip(script[i]);
    const std::vector<std::string_view> words = Words(code);
    if (words.empty() || words[0].front() == '#') continue;
    if (!opened) {
      // The first line with code must be the opening one alone, and no comment may still be open
      // from the line before.
      if (!IsOneWord(words, "BEGIN", "{") || inCommentBefore) return false;
      block.open = i;
      opened = true;
    } else if (IsOneWord(words, "END", "}")) {
      block.close = i;
      // A comment that opens on the closing line and runs on is refused, because the caller goes
      // on after this line without the comment state.
      return !comments.InComment();
    } else if (const std::optional<ButtonEntry> entry = EntryOf(words)) {
      block.entries.push_back(*entry);
    } else {
      // A line that is neither an entry nor the end fails the block rather than being skipped, so
      // entries are never silently lost.
      return false;
    }
  }
  return false;
}

void AssignBitmaps(std::vector<ToolbarBlock>& blocks, const std::string& toolbarId,
                   const std::vector<BitmapLine>& bitmaps) {
  if (bitmaps.empty()) return;
  for (ToolbarBlock& block : blocks) {
    // The last bitmap is the fallback for a block whose section has none. With bitmaps in sections
    // 1 and 2, a block in section 1 takes the first and a block in section 3 the second. Within
    // one section the last line wins.
    const BitmapLine* chosen = &bitmaps.back();
    for (const BitmapLine& bitmap : bitmaps) {
      if (bitmap.section == block.section) chosen = &bitmap;
    }
    block.bitmapId = toolbarId;
    block.bitmapPath = chosen->path;
  }
}

template <typename Line>
ToolbarBlocks FindBlocks(const std::vector<Line>& script, const std::string& toolbarId) {
  ToolbarBlocks found;
  std::vector<BitmapLine> bitmaps;
  int section = 0;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const std::string_view line = script[i];
    if (IsLanguageStatement(line)) ++section;
    const std::optional<std::size_t> second = SecondWordOf(line, toolbarId);
    if (!second) continue;
    if (KeywordAt(line, *second, kBitmapWord)) {
      bitmaps.push_back({section, BitmapPath(line, *second + kBitmapWord.size())});
    } else if (KeywordAt(line, *second, kToolbarWord)) {
      ToolbarBlock block;
      block.header = i;
      block.section = section;
      if (!ReadBlock(script, block, *second)) {
        // Blocks read before this one are dropped too, so a caller gets either every block or
        // none.
        return {{}, ScriptMessage{MessageKind::Warning, kParseWarning}};
      }
      // The loop's own step then moves past the closing line, so body lines are not searched for
      // headers.
      i = block.close;
      found.blocks.push_back(std::move(block));
    }
  }
  AssignBitmaps(found.blocks, toolbarId, bitmaps);
  return found;
}

}  // namespace

// Works without knowing the identifier: the line's first word is taken as the name, then tested
// like any other. "IDR_MAIN TOOLBAR 16, 15" gives IDR_MAIN, while an indented line or a BITMAP
// line gives nothing.
std::optional<std::string> ToolbarHeaderName(std::string_view line) {
  if (line.empty() || IsBlank(line[0])) return std::nullopt;
  const std::string_view name = FirstWord(line);
  const std::optional<std::size_t> second = SecondWordOf(line, name);
  if (!second || !KeywordAt(line, *second, kToolbarWord)) return std::nullopt;
  return std::string(name);
}

ToolbarBlocks FindToolbarBlocks(const std::vector<std::string>& script,
                                const std::string& toolbarId) {
  return FindBlocks(script, toolbarId);
}

ToolbarBlocks FindToolbarBlocks(const std::vector<std::string_view>& script,
                                const std::string& toolbarId) {
  return FindBlocks(script, toolbarId);
}

}  // namespace morvane
