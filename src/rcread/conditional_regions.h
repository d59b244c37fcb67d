#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace morvane {

// Who reads the file. The resource compiler defines RC_INVOKED and not APSTUDIO_INVOKED (Visual
// Studio's resource editor does), so in a script what "#ifdef APSTUDIO_INVOKED" guards is dead.
// A header is read by both, and keeps its next-value counters inside such a block: there only
// constant conditions count.
enum class Reader { ResourceCompiler, AnyCompiler };

// What is known of a condition.
enum class Truth { False, True, Unknown };

// The truth of an "#if" or "#elif" expression for the reader: integer constants, defined(),
// !, && and || are evaluated; any other part is unknown, and so is an expression that does not
// parse.
Truth ConditionTruth(std::string_view expression, Reader reader);

// Where a line stands among a file's #if groups: per enclosing group its number in the file and
// the branch (0 for #if, then one more per #elif or #else).
struct Branch {
  int group = 0;
  int branch = 0;
  bool operator==(const Branch&) const = default;
};

// The #if groups open at a point of a file, and whether the compiler reads the text there. A
// condition counts only when it is known: a constant, or whether the reader defines a symbol it
// is known to define or not; any other one may hold, so its text and its #else are both read.
class ConditionalRegions {
 public:
  explicit ConditionalRegions(Reader reader) : m_reader(reader) {}

  // A directive by its keyword ("if", "elif", "endif", ...) and the text after it; directives
  // other than the conditional ones change nothing.
  void Apply(std::string_view keyword, std::string_view text);

  bool IsLive() const { return m_groups.empty() || m_groups.back().live; }
  // Whether the text around the innermost group is live: where its #else and #endif stand.
  bool IsOuterLive() const { return m_groups.empty() || m_groups.back().outerLive; }
  std::size_t Depth() const { return m_groups.size(); }
  const std::vector<Branch>& Branches() const { return m_branches; }

 private:
  struct Group {
    bool outerLive = true;
    bool taken = false;  // a branch whose condition holds has been read
    bool live = true;
  };
  void OpenGroup(Truth truth);
  void NextBranch(Truth truth);

  Reader m_reader;
  std::vector<Group> m_groups;
  std::vector<morvane::Branch> m_branches;
  int m_opened = 0;
};

}  // namespace morvane
