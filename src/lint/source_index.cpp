/*
 * Builds, for a source folder, an index from each word of live code to the files that use it,
 * along with the bounds of range macros. ReadFolder finds and sorts the source files, AddFile
 * lexes each and records its words under the file's position in the list, and SourceIndex keeps
 * the result per folder. Files are referred to by that position, so the list may only grow at its
 * end.
 */
#include "lint/source_index.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "base/strings.h"
#include "lint/quiet_reading.h"
#include "rcread/script_lexer.h"

namespace fs = std::filesystem;

namespace morvane::lint {

namespace {

constexpr std::array<std::string_view, 9> kSourceExtensions{".c",  ".cc",  ".cpp", ".cxx", ".h",
                                                            ".hh", ".hpp", ".hxx", ".inl"};
constexpr std::string_view kRangeSuffix = "_RANGE";

// The extension is lowered before the search, so the table's entries must be in lower case.
bool IsSourceFile(const fs::path& path) {
  const std::string extension = LowerCase(path.extension().string());
  return std::find(kSourceExtensions.begin(), kSourceExtensions.end(), extension) !=
         kSourceExtensions.end();
}

using Kind = ScriptToken::Kind;

bool IsMark(const ScriptToken& token, char mark) {
  return token.kind == Kind::Mark && token.text.size() == 1 && token.text[0] == mark;
}

// NAME_RANGE ( FIRST , LAST at tokens[at].
std::optional<NamedRange> RangeAt(const std::vector<ScriptToken>& tokens, std::size_t at) {
  // The length test comes first, as the others look up to four tokens ahead. In
  // ON_COMMAND_RANGE(ID_A, ID_F, OnPick) the name is at 0, the bounds are at 2 and 4. Bounds that
  // are not plain words, such as a number or a bracketed expression, give no range.
  if (at + 4 >= tokens.size() || !tokens[at].text.ends_with(kRangeSuffix) ||
      !IsMark(tokens[at + 1], '(') || tokens[at + 2].kind != Kind::Word ||
      !IsMark(tokens[at + 3], ',') || tokens[at + 4].kind != Kind::Word) {
    return std::nullopt;
  }
  return NamedRange{std::string(tokens[at + 2].text), std::string(tokens[at + 4].text)};
}

void AddFile(const fs::path& path, SourceNames& names) {
  const std::optional<std::vector<std::string>> lines = ReadLinesQuietly(path.string());
  if (!lines) return;
  // Taken before the push, so it is the position the file is about to get. A file that cannot be
  // read has returned already and takes no position.
  const auto index = static_cast<std::uint32_t>(names.files.size());
  names.files.push_back(CanonicalPath(path.string()));
  const LexedScript lexed(*lines, Reader::AnyCompiler);
  // A set, so that a file appears once under a word however often it uses it.
  std::set<std::string_view> words;
  for (std::size_t i = 0; i < lexed.size(); ++i) {
    if (!lexed.IsLive(i)) continue;
    const std::vector<ScriptToken> tokens = ScriptTokens(lexed.Code(i));
    for (std::size_t t = 0; t < tokens.size(); ++t) {
      if (tokens[t].kind != Kind::Word) continue;
      words.insert(tokens[t].text);
      if (std::optional<NamedRange> range = RangeAt(tokens, t)) {
        names.ranges.emplace_back(index, std::move(*range));
      }
    }
  }
  for (const std::string_view word : words) names.filesNaming[std::string(word)].push_back(index);
}

std::optional<SourceNames> ReadFolder(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  std::vector<fs::path> files;
  const auto options = fs::directory_options::skip_permission_denied;
  for (fs::recursive_directory_iterator it(folder, options, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec) && IsSourceFile(it->path())) files.push_back(it->path());
  }
  // Fixes the order of the files, and with it their positions, whatever order the file system
  // gives.
  std::sort(files.begin(), files.end());
  SourceNames names;
  for (const fs::path& file : files) AddFile(file, names);
  return names;
}

}  // namespace

std::string CanonicalPath(const std::string& path) {
  std::error_code ec;
  // Accepts a path whose last parts do not exist. On an error the path comes back as given, so it
  // can still be compared as text.
  const fs::path canonical = fs::weakly_canonical(path, ec);
  return ec ? path : canonical.string();
}

const SourceNames* SourceIndex::Names(const std::string& folder) {
  auto it = m_folders.find(folder);
  // A folder that cannot be read is stored too, as an empty entry, and is not tried again. The
  // returned pointer stays good while the index lives, since adding to a std::map does not move
  // its entries.
  if (it == m_folders.end()) it = m_folders.emplace(folder, ReadFolder(folder)).first;
  return it->second ? &*it->second : nullptr;
}

}  // namespace morvane::lint
