#include "rcwrite/toolbar_section.h"

#include <optional>

#include "base/strings.h"

namespace morvane {

namespace {

constexpr char kStudioSymbol[] = "APSTUDIO_INVOKED";

// One conditional block the walk is inside: whether it tests APSTUDIO_INVOKED, and its line.
struct Open {
  bool studio;
  std::size_t line;
};

// The index after the #endif closing the first APSTUDIO_INVOKED block that follows a LANGUAGE
// statement read by the compiler; the line of a closing top-level APSTUDIO_INVOKED block that
// only blank lines and comments follow.
struct Landmarks {
  std::optional<std::size_t> afterLanguageStudioBlock;
  std::optional<std::size_t> closingStudioBlock;
};

bool IsBlankCode(const LexedScript& script, std::size_t line) {
  return !script.IsDirective(line) && TrimBlanks(script.Code(line)).empty();
}

Landmarks FindLandmarks(const LexedScript& script) {
  Landmarks marks;
  std::vector<Open> open;
  bool languageSeen = false;
  auto insideStudio = [&] {
    for (const Open& block : open) {
      if (block.studio) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < script.size(); ++i) {
    const Directive* directive = script.DirectiveAt(i);
    if (script.IsDirective(i) && !directive) continue;  // a directive's continued line
    const bool topLevel = open.empty();
    if (directive && directive->keyword.starts_with("if")) {
      if (topLevel) marks.closingStudioBlock.reset();
      open.push_back({directive->text.find(kStudioSymbol) != std::string::npos, i});
    } else if (directive && directive->keyword == "endif" && !topLevel) {
      const Open closed = open.back();
      open.pop_back();
      if (!closed.studio || insideStudio()) continue;
      if (languageSeen && !marks.afterLanguageStudioBlock) marks.afterLanguageStudioBlock = i + 1;
      if (open.empty()) marks.closingStudioBlock = closed.line;
    } else if (topLevel && !IsBlankCode(script, i)) {
      marks.closingStudioBlock.reset();
    }
    if (!directive && script.IsLive(i) && !insideStudio() &&
        StartsWithWord(TrimBlanks(std::string(script.Code(i))), "LANGUAGE")) {
      languageSeen = true;
    }
  }
  return marks;
}

}  // namespace

std::vector<std::string> ToolbarSectionHead() {
  return {std::string(77, '/'), "//", kToolbarSectionTitle, "//", ""};
}

std::size_t ToolbarSectionPlace(const LexedScript& script) {
  const Landmarks marks = FindLandmarks(script);
  if (marks.afterLanguageStudioBlock) return *marks.afterLanguageStudioBlock;
  if (!marks.closingStudioBlock) return script.size();
  std::size_t place = *marks.closingStudioBlock;
  while (place > 0 && IsBlankCode(script, place - 1) && script.IsLivePlace(place - 1)) --place;
  return place;
}

}  // namespace morvane
