/*
 * Gathers the codes that suppression comments turn off, keyed by line, and answers for a line and
 * a code whether one of them applies. Both constructors look for the marker in the raw lines
 * before anything else, and Read then sets each line beside its lexed code to tell a marker in a
 * comment from one in a string. The map is filled during construction and only looked up
 * afterwards.
 */
#include "lint/inline_suppressions.h"

#include <algorithm>

#include "base/strings.h"
#include "lint/code_switches.h"

namespace morvane::lint {

namespace {

constexpr std::string_view kSuppressionMarker = "morvane-check:";
constexpr std::string_view kDisable = "disable=";

bool HoldsMarker(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find(kSuppressionMarker) != std::string::npos;
  });
}

bool IsCodeCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == ',';
}

// The codes of "disable=CODE[,CODE]" at the start of the text.
void AddCodes(std::string_view text, std::vector<std::string>& codes) {
  text = TrimBlanks(text);
  if (!text.starts_with(kDisable)) return;
  text.remove_prefix(kDisable.size());
  // The list ends at the first character that cannot be part of a code, so a reason may follow it.
  // A blank ends it too: "disable=strip-cells, strip-height" passes on "strip-cells," and the
  // second code is not read.
  const std::string_view list =
      text.substr(0, std::find_if_not(text.begin(), text.end(), IsCodeCharacter) - text.begin());
  for (std::string& code : CodesOf(list)) codes.push_back(std::move(code));
}

// The codes a line's suppression comments name; code is the line with its comments blanked, so
// that the marker in a string or in code counts for nothing.
std::vector<std::string> DisabledCodes(std::string_view line, std::string_view code) {
  std::vector<std::string> codes;
  for (std::size_t at = line.find(kSuppressionMarker); at != std::string_view::npos;
       at = line.find(kSuppressionMarker, at + 1)) {
    // Works because blanking keeps the columns: a marker inside a comment is blank at the same
    // place in code. The size test comes first, as substr throws when at lies past the end.
    const bool inComment = code.size() >= at + kSuppressionMarker.size() &&
                           TrimBlanks(code.substr(at, kSuppressionMarker.size())).empty();
    if (inComment) AddCodes(line.substr(at + kSuppressionMarker.size()), codes);
  }
  return codes;
}

}  // namespace

InlineSuppressions::InlineSuppressions(const std::vector<std::string>& lines, Reader reader) {
  if (HoldsMarker(lines)) Read(lines, LexedScript(lines, reader));
}

InlineSuppressions::InlineSuppressions(const std::vector<std::string>& lines,
                                       const LexedScript& lexed) {
  if (HoldsMarker(lines)) Read(lines, lexed);
}

void InlineSuppressions::Read(const std::vector<std::string>& lines, const LexedScript& lexed) {
  for (std::size_t i = 0; i < lines.size() && i < lexed.size(); ++i) {
    std::vector<std::string> codes = DisabledCodes(lines[i], lexed.Code(i));
    if (!codes.empty()) m_disabled[static_cast<int>(i + 1)] = std::move(codes);
  }
}

bool InlineSuppressions::Suppresses(int line, std::string_view code) const {
  for (const int at : {line - 1, line}) {
    const auto it = m_disabled.find(at);
    if (it != m_disabled.end() &&
        std::find(it->second.begin(), it->second.end(), code) != it->second.end()) {
      return true;
    }
  }
  return false;
}

}  // namespace morvane::lint
