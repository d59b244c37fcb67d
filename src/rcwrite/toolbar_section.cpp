#include "rcwrite/toolbar_section.h"

#include <optional>

#include "base/strings.h"

namespace morvane {

namespace {

constexpr char kStudioSymbol[] = "APSTUDIO_INVOKED";

bool OpensConditional(const std::string& code) {
  return code.compare(0, 3, "#if") == 0;
}
bool ClosesConditional(const std::string& code) {
  return StartsWithWord(code, "#endif");
}

bool IsCommentOrBlank(const std::string& line) {
  const std::string code = TrimBlanks(line);
  return code.empty() || code.compare(0, 2, "//") == 0;
}

// One conditional block the walk is inside: whether it tests APSTUDIO_INVOKED, and its line.
struct Open {
  bool studio;
  std::size_t line;
};

// The index after the #endif closing the first APSTUDIO_INVOKED block that follows a LANGUAGE
// statement read by the compiler; the line of a closing top-level APSTUDIO_INVOKED block that
// only blank lines follow.
struct Landmarks {
  std::optional<std::size_t> afterLanguageStudioBlock;
  std::optional<std::size_t> closingStudioBlock;
};

Landmarks FindLandmarks(const std::vector<std::string>& script) {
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
    const std::string code = TrimBlanks(script[i]);
    const bool topLevel = open.empty();
    if (OpensConditional(code)) {
      if (topLevel) marks.closingStudioBlock.reset();
      open.push_back({code.find(kStudioSymbol) != std::string::npos, i});
    } else if (ClosesConditional(code) && !topLevel) {
      const Open closed = open.back();
      open.pop_back();
      if (!closed.studio || insideStudio()) continue;
      if (languageSeen && !marks.afterLanguageStudioBlock) marks.afterLanguageStudioBlock = i + 1;
      if (open.empty()) marks.closingStudioBlock = closed.line;
    } else if (topLevel && !IsCommentOrBlank(code)) {
      marks.closingStudioBlock.reset();
    }
    if (StartsWithWord(code, "LANGUAGE") && !insideStudio()) languageSeen = true;
  }
  return marks;
}

}  // namespace

std::vector<std::string> ToolbarSectionHead() {
  return {std::string(77, '/'), "//", kToolbarSectionTitle, "//", ""};
}

std::size_t ToolbarSectionPlace(const std::vector<std::string>& script) {
  const Landmarks marks = FindLandmarks(script);
  if (marks.afterLanguageStudioBlock) return *marks.afterLanguageStudioBlock;
  if (!marks.closingStudioBlock) return script.size();
  std::size_t place = *marks.closingStudioBlock;
  while (place > 0 && IsCommentOrBlank(script[place - 1])) --place;
  return place;
}

}  // namespace morvane
