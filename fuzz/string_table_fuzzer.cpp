// Writes a changed and a new string for the first toolbar the input declares: no line of the
// input is lost or moved, only the lines of the entries written change, and reading the strings
// back gives what was written. A string is refused only with a message.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/scripted_ui.h"
#include "base/text_lines.h"
#include "fuzz_check.h"
#include "rcread/language_strings.h"
#include "rcread/toolbar_blocks.h"
#include "rcwrite/string_table_writer.h"

namespace {

using namespace morvane;

std::optional<std::string> FirstToolbarName(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (const std::optional<std::string> name = ToolbarHeaderName(line)) return name;
  }
  return std::nullopt;
}

// A command that already has a string, when one is an identifier.
std::string KnownCommand(const ToolbarStringsRead& read) {
  for (const auto& [command, text] : read.byCommand) {
    if (!command.empty() && (std::isalpha(static_cast<unsigned char>(command[0])) != 0)) {
      return command;
    }
  }
  return "ID_FUZZ_OLD";
}

// How many lines the strings' entries take in the script: the lines a rewrite may replace.
std::size_t EntryLines(const std::vector<std::string>& lines, const ToolbarBlocks& found,
                       const std::vector<CommandString>& strings) {
  const StringTables tables = ReadStringTables(lines);
  const LanguageStrings language(tables, found.blocks.front().header, {});
  std::size_t count = 0;
  for (const CommandString& string : strings) {
    if (const StringEntry* entry = language.Find(string.command)) {
      count += entry->last - entry->first + 1;
    }
  }
  return count;
}

// Whether the input's lines are in the output in order, but for the replaced entries' lines: the
// longest common subsequence of the two holds all the others.
bool LinesKept(const std::vector<std::string>& before, const std::vector<std::string>& after,
               std::size_t replaced) {
  std::vector<std::size_t> previous(after.size() + 1, 0);
  std::vector<std::size_t> current(after.size() + 1, 0);
  for (const std::string& line : before) {
    for (std::size_t j = 0; j < after.size(); ++j) {
      current[j + 1] = line == after[j] ? previous[j] + 1 : std::max(previous[j + 1], current[j]);
    }
    std::swap(previous, current);
  }
  return previous.back() + replaced >= before.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  const TextLines text = SplitText(script);
  const std::optional<std::string> id = FirstToolbarName(text.lines);
  if (!id) return 0;
  const ToolbarBlocks found = FindToolbarBlocks(text.lines, *id);
  const ToolbarStringsRead before =
      ReadToolbarStrings(ViewLines(script).lines, text.format.encoding, *id, {});
  std::vector<CommandString> strings{{KnownCommand(before), "Say \"hi\"\\\n\tTip"}};
  if (strings.front().command != "ID_FUZZ_NEW") strings.push_back({"ID_FUZZ_NEW", "New"});
  ScriptedUi ui;
  const std::optional<std::string> written = WriteStringEntries(script, *id, strings, {}, ui);
  const bool hasToolbar = !found.failure && !found.blocks.empty();
  // Refused only with a message: the strings are ASCII, so only a block left open refuses them.
  MORVANE_FUZZ_CHECK(written ? hasToolbar : !hasToolbar || ui.shown.size() == 1);
  if (!written) return 0;
  const TextLines writtenText = SplitText(*written);
  MORVANE_FUZZ_CHECK(
      LinesKept(text.lines, writtenText.lines, EntryLines(text.lines, found, strings)));
  const ToolbarStringsRead after =
      ReadToolbarStrings(ViewLines(*written).lines, writtenText.format.encoding, *id, {});
  for (const CommandString& string : strings) {
    const auto it = after.byCommand.find(string.command);
    MORVANE_FUZZ_CHECK(it != after.byCommand.end() && it->second == string.text);
  }
  return 0;
}
