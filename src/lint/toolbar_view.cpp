/*
 * Ties a toolbar's parsed blocks back to script line numbers and grades the bitmap files they draw
 * from. ReadToolbarView takes the blocks from FindToolbarBlocks, then scans the script again for
 * entry and BITMAP lines, so the helpers here must follow the same rules as that finder. If the
 * finder fails, the view carries the unclosed headers instead of blocks. ReadStrip works
 * separately on a path and needs no script.
 */
#include "lint/toolbar_view.h"

#include <set>

#include "base/paths.h"
#include "base/strings.h"
#include "imagekit/bmp_decoder.h"
#include "lint/header_definitions.h"
#include "lint/quiet_reading.h"
#include "rcread/block_comments.h"

namespace morvane::lint {

namespace {

// Whether the keyword, in any case, stands at position at of the line, followed by a blank.
bool KeywordAt(const std::string& line, std::size_t at, const std::string& keyword) {
  // The keyword must be given in upper case, as only the line's text is converted. The size test
  // comes first, so a keyword that ends the line does not match and line[end] stays in range:
  // "LANGUAGE 9, 1" matches at 0, "LANGUAGES" does not.
  const std::size_t end = at + keyword.size();
  return end < line.size() && IsBlank(line[end]) &&
         UpperCase(line.substr(at, keyword.size())) == keyword;
}

std::size_t SkipBlanks(const std::string& line, std::size_t at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  // Equals the line's size when only blanks are left, which KeywordAt then turns down by its size
  // test.
  return at;
}

// The lines the block finder takes as LANGUAGE statements and as the toolbar's BITMAP lines.
bool IsLanguageLine(const std::string& line) {
  return KeywordAt(line, SkipBlanks(line, 0), "LANGUAGE");
}

bool IsBitmapLine(const std::string& line, const std::string& id) {
  return line.size() > id.size() && StartsWithWord(line, id) &&
         KeywordAt(line, SkipBlanks(line, id.size()), "BITMAP");
}

// The section is the number of LANGUAGE lines met so far, from 0; the line counts from 1.
struct BitmapLine {
  int section;
  int line;
};

std::vector<BitmapLine> BitmapLines(const std::vector<std::string>& script, const std::string& id) {
  std::vector<BitmapLine> lines;
  int section = 0;
  for (std::size_t i = 0; i < script.size(); ++i) {
    // Sections must be counted as the finder counts them, because ChosenBitmapLine compares them
    // with block.section. With LANGUAGE lines at 1 and 40, a BITMAP line at 50 belongs to section
    // 2.
    if (IsLanguageLine(script[i])) ++section;
    if (IsBitmapLine(script[i], id)) lines.push_back({section, static_cast<int>(i + 1)});
  }
  return lines;
}

// As the block finder chooses: the last BITMAP line of the block's section, else the last one.
int ChosenBitmapLine(const std::vector<BitmapLine>& lines, int section) {
  if (lines.empty()) return 0;
  int chosen = lines.back().line;
  for (const BitmapLine& line : lines) {
    if (line.section == section) chosen = line.line;
  }
  return chosen;
}

// Every line of the block's body that is not blank, a comment or a directive is one entry.
std::vector<int> EntryLines(const std::vector<std::string>& script, const ToolbarBlock& block) {
  BlockComments comments;
  // The result is dropped; the call is made for its state, so that a comment opened on the header
  // line runs on into the body.
  comments.Strip(script[block.header]);
  std::vector<int> lines;
  for (std::size_t i = block.header + 1; i < block.close; ++i) {
    const std::string code = TrimWhiteSpace(comments.Strip(script[i]));
    if (i > block.open && !code.empty() && code[0] != '#') lines.push_back(static_cast<int>(i + 1));
  }
  return lines;
}

std::vector<std::size_t> HeaderLines(const std::vector<std::string>& script,
                                     const std::string& id) {
  std::vector<std::size_t> headers;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (ToolbarHeaderName(script[i]) == id) headers.push_back(i);
  }
  return headers;
}

// Each header read alone, up to the next header of the ID: those whose block stays open.
std::vector<int> UnclosedHeaders(const std::vector<std::string>& script, const std::string& id) {
  const std::vector<std::size_t> headers = HeaderLines(script, id);
  std::vector<int> unclosed;
  for (std::size_t k = 0; k < headers.size(); ++k) {
    // Ending before the next header keeps a later block's closing line out of this slice. Headers
    // at indexes 4 and 20 of 50 lines give the slices 4 to 19 and 20 to 49.
    const std::size_t end = k + 1 < headers.size() ? headers[k + 1] : script.size();
    const std::vector<std::string> alone(script.begin() + static_cast<std::ptrdiff_t>(headers[k]),
                                         script.begin() + static_cast<std::ptrdiff_t>(end));
    if (FindToolbarBlocks(alone, id).failure) unclosed.push_back(static_cast<int>(headers[k] + 1));
  }
  return unclosed;
}

}  // namespace

std::vector<std::string> DeclaredToolbarIds(const std::vector<std::string>& script) {
  std::vector<std::string> ids;
  std::set<std::string> seen;
  for (const std::string& line : script) {
    const std::optional<std::string> name = ToolbarHeaderName(line);
    // Names that are not identifiers, such as plain numbers, are left out; insert reports success
    // only for the first sight of a name, which keeps file order.
    if (name && IsIdentifier(*name) && seen.insert(*name).second) ids.push_back(*name);
  }
  return ids;
}

ToolbarView ReadToolbarView(const std::vector<std::string>& script, const std::string& toolbarId,
                            const std::string& scriptFolder) {
  ToolbarView view{toolbarId, {}, {}};
  const ToolbarBlocks found = FindToolbarBlocks(script, toolbarId);
  // The finder's failure covers the whole script, so each header is tried again alone to learn
  // which blocks to report.
  if (found.failure) {
    view.unclosedHeaders = UnclosedHeaders(script, toolbarId);
    return view;
  }
  const std::vector<BitmapLine> bitmaps = BitmapLines(script, toolbarId);
  for (const ToolbarBlock& block : found.blocks) {
    BlockView blockView{block, EntryLines(script, block), ChosenBitmapLine(bitmaps, block.section),
                        "", std::nullopt};
    if (!block.bitmapPath.empty()) {
      blockView.stripPath = NativeScriptPath(scriptFolder, block.bitmapPath);
    }
    view.blocks.push_back(std::move(blockView));
  }
  return view;
}

// The checks run from existence to full decoding and stop at the first failure, so each state
// implies that the earlier steps passed.
StripRead ReadStrip(const std::string& path) {
  if (!IsExistingFile(path)) return {StripState::Missing, "", {}};
  const std::optional<std::string> bytes = ReadBytesQuietly(path);
  if (!bytes) return {StripState::Unreadable, "", {}};
  // The span only refers to the bytes, which must stay alive until decoding is done.
  const imagekit::ByteSpan data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                bytes->size());
  const BmpCheck check = CheckCompilableBmp(data);
  if (!check.layout) return {StripState::Refused, check.problem, {}};
  // The decoded image is thrown away; only success matters, as headers can be in order while the
  // pixel data is not.
  if (!imagekit::DecodeBmp(data)) return {StripState::Damaged, "", {}};
  return {StripState::Read, "", *check.layout};
}

}  // namespace morvane::lint
