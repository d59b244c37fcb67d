/*
 * Turns lexed script lines into per-toolbar views and classifies strip files on disk.
 * DeclaredToolbarIds gives the names, ReadToolbarView the blocks of one of them with a native
 * strip path, and ReadStrip the state of the file at such a path. ReadToolbarView leaves the strip
 * result unset.
 */
#include "lint/toolbar_view.h"

#include <set>

#include "base/paths.h"
#include "base/strings.h"
#include "imagekit/bmp_decoder.h"
#include "lint/quiet_reading.h"
#include "rcread/defined_values.h"

namespace morvane::lint {

namespace {

// Script indices start at 0, reported lines at 1, which leaves 0 free to mean no BITMAP line.
int LineFromOne(std::size_t line) {
  return static_cast<int>(line + 1);
}

}  // namespace

std::vector<std::string> DeclaredToolbarIds(const LexedScript& script) {
  std::vector<std::string> ids;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (!script.IsCode(i)) continue;
    const std::optional<std::string> name = ToolbarHeaderName(script.Code(i));
    // Names that are no identifiers, such as plain numbers, are left out; the set drops repeats
    // while the vector keeps file order.
    if (name && IsIdentifier(*name) && seen.insert(*name).second) ids.push_back(*name);
  }
  return ids;
}

ToolbarView ReadToolbarView(const LexedScript& script, const std::string& toolbarId,
                            const std::string& scriptFolder) {
  ToolbarView view{toolbarId, {}, {}};
  const ToolbarBlocks found = FindToolbarBlocks(script, toolbarId);
  for (const std::size_t header : found.unclosed)
    view.unclosedHeaders.push_back(LineFromOne(header));
  for (const ToolbarBlock& block : found.blocks) {
    BlockView blockView{
        block, {}, block.bitmapLine ? LineFromOne(*block.bitmapLine) : 0, "", std::nullopt};
    for (const std::size_t line : block.entryLines)
      blockView.entryLines.push_back(LineFromOne(line));
    if (!block.bitmapPath.empty()) {
      blockView.stripPath = NativeScriptPath(scriptFolder, block.bitmapPath);
    }
    view.blocks.push_back(std::move(blockView));
  }
  return view;
}

StripRead ReadStrip(const std::string& path) {
  if (!IsExistingFile(path)) return {StripState::Missing, "", {}};
  const std::optional<std::string> bytes = ReadBytesQuietly(path);
  if (!bytes) return {StripState::Unreadable, "", {}};
  // The span only points into bytes, which must outlive its uses below.
  const imagekit::ByteSpan data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                bytes->size());
  const BmpCheck check = CheckCompilableBmp(data);
  if (!check.layout) return {StripState::Refused, check.problem, {}};
  // The headers have passed by now; the decoded picture is dropped, as only success or failure
  // matters.
  if (!imagekit::DecodeBmp(data)) return {StripState::Damaged, "", {}};
  return {StripState::Read, "", *check.layout};
}

}  // namespace morvane::lint
