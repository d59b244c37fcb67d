#include "rcwrite/rewritten_block.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>

#include "base/strings.h"
#include "rcwrite/toolbar_text.h"

namespace morvane {

namespace {

using Lines = std::vector<std::string>;

// What the old block keeps for a line the rewrite writes anew: BEGIN, an entry or END.
struct KeptText {
  Lines loose;         // comment and blank lines of their own above it
  Lines before;        // lines above it that a comment joins to its line
  std::string prefix;  // a comment before its first word, as written up to that word
  std::string suffix;  // a comment after its last word, as written from that word on
  Lines after;         // lines below it that a comment joins to its line
};

// Lines that comments join into one: a run ends on a line no comment runs on out of.
struct Run {
  std::size_t first;
  std::size_t last;
};

std::vector<Run> CommentRuns(const LexedScript& script, std::size_t open, std::size_t close) {
  std::vector<Run> runs;
  for (std::size_t i = open; i <= close; ++i) {
    if (runs.empty() || !script.EndsInComment(runs.back().last)) {
      runs.push_back({i, i});
    } else {
      runs.back().last = i;
    }
  }
  return runs;
}

bool AllCode(const LexedScript& script, const Run& run) {
  for (std::size_t i = run.first; i <= run.last; ++i) {
    if (!script.IsCode(i)) return false;
  }
  return true;
}

Lines LinesOf(const std::vector<std::string_view>& lines, std::size_t first, std::size_t end) {
  return Lines(lines.begin() + static_cast<std::ptrdiff_t>(first),
               lines.begin() + static_cast<std::ptrdiff_t>(end));
}

void Append(Lines& to, const Lines& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// The comments before the first word and after the last word of a line that has words.
void TakeLineComments(std::string_view line, std::string_view code, KeptText& kept) {
  const std::string_view before = line.substr(0, code.find_first_not_of(" \t"));
  const std::string_view after = line.substr(code.find_last_not_of(" \t") + 1);
  if (!TrimBlanks(before).empty()) kept.prefix = before;
  if (!TrimBlanks(after).empty()) kept.suffix = after;
}

// The block's lines that the rewrite writes anew, in order: BEGIN, the entries, END.
std::vector<std::size_t> ItemLines(const ToolbarBlock& block) {
  std::vector<std::size_t> items{block.open};
  items.insert(items.end(), block.entryLines.begin(), block.entryLines.end());
  items.push_back(block.close);
  return items;
}

// A run of lines without item gives loose lines, when the compiler reads it all; a run with one
// item is that item's, when the compiler reads it all; the comments of any other run are dropped
// with it.
std::vector<KeptText> KeptTexts(const LexedScript& script,
                                const std::vector<std::string_view>& lines,
                                const ToolbarBlock& block) {
  const std::vector<std::size_t> items = ItemLines(block);
  std::vector<KeptText> kept(items.size());
  Lines loose;
  std::size_t next = 0;  // the first item after the runs gone through
  for (const Run& run : CommentRuns(script, block.open, block.close)) {
    const std::size_t first = next;
    while (next < items.size() && items[next] <= run.last) ++next;
    const bool code = AllCode(script, run);
    if (first == next) {
      if (code) Append(loose, LinesOf(lines, run.first, run.last + 1));
      continue;
    }
    kept[first].loose = std::exchange(loose, Lines{});
    if (next - first > 1 || !code) continue;
    KeptText& item = kept[first];
    const std::size_t line = items[first];
    item.before = LinesOf(lines, run.first, line);
    TakeLineComments(lines[line], script.Code(line), item);
    item.after = LinesOf(lines, line + 1, run.last + 1);
  }
  return kept;
}

using FoundEntries = std::vector<std::optional<std::size_t>>;

// What tells an entry from the others of its list: a button its command and how many buttons of
// that command come before it; a separator the button before it and how many separators stand
// between them.
std::vector<std::string> EntryKeys(const std::vector<ButtonEntry>& entries) {
  std::vector<std::string> keys;
  std::unordered_map<std::string, int> buttons;
  std::string button;
  int separators = 0;
  for (const ButtonEntry& entry : entries) {
    if (entry.IsButton()) {
      button = entry.Command + '\n' + std::to_string(buttons[entry.Command]++);
      separators = 0;
      keys.push_back("B" + button);
    } else {
      keys.push_back("S" + button + '\n' + std::to_string(separators++));
    }
  }
  return keys;
}

// An entry of the buttons that stands where an old entry of its kind is gone, right after what
// the one before it is (or first), is taken for it: a renamed button, one after the other too.
void TakeReplaced(const std::vector<ButtonEntry>& old, const std::vector<ButtonEntry>& buttons,
                  FoundEntries& found) {
  std::vector<bool> taken(old.size(), false);
  for (const std::optional<std::size_t>& entry : found) {
    if (entry) taken[*entry] = true;
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (found[i]) continue;
    const std::size_t place = i == 0 ? 0 : found[i - 1] ? *found[i - 1] + 1 : old.size();
    if (place < old.size() && !taken[place] && old[place].Kind == buttons[i].Kind) {
      found[i] = place;
      taken[place] = true;
    }
  }
}

// For each of the buttons, the old entry it is, if it is one.
FoundEntries OldEntries(const std::vector<ButtonEntry>& old,
                        const std::vector<ButtonEntry>& buttons) {
  std::unordered_map<std::string, std::size_t> oldKeys;
  const std::vector<std::string> keys = EntryKeys(old);
  for (std::size_t i = 0; i < keys.size(); ++i) oldKeys.emplace(keys[i], i);
  FoundEntries found;
  for (const std::string& key : EntryKeys(buttons)) {
    const auto at = oldKeys.find(key);
    found.push_back(at == oldKeys.end() ? std::nullopt : std::optional(at->second));
  }
  TakeReplaced(old, buttons, found);
  return found;
}

// The loose lines above each old entry, and above END last; those of an entry that is gone go
// with the next one left.
std::vector<Lines> LooseLines(const std::vector<KeptText>& kept, const FoundEntries& found) {
  const std::size_t count = kept.size() - 2;
  std::vector<bool> left(count, false);
  for (const std::optional<std::size_t>& old : found) {
    if (old) left[*old] = true;
  }
  std::vector<Lines> loose(count + 1);
  Lines carried;
  for (std::size_t i = 0; i <= count; ++i) {
    Append(carried, kept[i + 1].loose);
    if (i == count || left[i]) loose[i] = std::exchange(carried, Lines{});
  }
  return loose;
}

void Write(const KeptText& kept, const std::string& line, Lines& out) {
  Append(out, kept.before);
  out.push_back(kept.prefix + line + kept.suffix);
  Append(out, kept.after);
}

}  // namespace

std::vector<std::string> RewrittenBlockLines(const LexedScript& script,
                                             const std::vector<std::string_view>& lines,
                                             const ToolbarBlock& block,
                                             const std::vector<ButtonEntry>& buttons) {
  const std::vector<KeptText> kept = KeptTexts(script, lines, block);
  const FoundEntries found = OldEntries(block.entries, buttons);
  const std::vector<Lines> loose = LooseLines(kept, found);
  Lines out;
  Write(kept.front(), "BEGIN", out);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const std::string line = ToolbarEntryLine(buttons[i]);
    if (!found[i]) {
      out.push_back(line);
      continue;
    }
    Append(out, loose[*found[i]]);
    Write(kept[*found[i] + 1], line, out);
  }
  Append(out, loose.back());
  Write(kept.back(), "END", out);
  return out;
}

}  // namespace morvane
