// Reads the input both as header and as script. The lexed script keeps every line and column:
// its code is the line with comments blanked, and each character of a directive's text lies
// where it says. Every symbol the toolbar list gives is defined, names a TOOLBAR header line of
// the code the compiler reads, and comes once.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "base/text_file.h"
#include "fuzz_check.h"
#include "rcread/script_lexer.h"
#include "rcread/symbol_reader.h"
#include "rcread/toolbar_blocks.h"
#include "rcread/toolbar_discovery.h"

namespace {

using namespace morvane;

void CheckLexed(const std::vector<std::string>& lines, const LexedScript& lexed) {
  MORVANE_FUZZ_CHECK(lexed.size() == lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view code = lexed.Code(i);
    MORVANE_FUZZ_CHECK(code.size() == lines[i].size());
    for (std::size_t c = 0; c < code.size(); ++c) {
      MORVANE_FUZZ_CHECK(code[c] == lines[i][c] || code[c] == ' ');
    }
    MORVANE_FUZZ_CHECK(!(lexed.IsCode(i) && lexed.IsDirective(i)));
  }
  std::size_t after = 0;
  for (const Directive& directive : lexed.Directives()) {
    MORVANE_FUZZ_CHECK(after <= directive.first && directive.first <= directive.last &&
                       directive.last < lines.size());
    after = directive.last + 1;
    for (std::size_t k = 0; k < directive.text.size(); ++k) {
      const std::optional<Directive::Place> place = directive.PlaceOf(k);
      MORVANE_FUZZ_CHECK(place && place->line >= directive.first && place->line <= directive.last);
      const std::string_view line = lexed.Code(place->line);
      MORVANE_FUZZ_CHECK(place->column < line.size() && line[place->column] == directive.text[k]);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TextFormat format;
  const std::vector<std::string> lines = DecodeText(bytes, format);
  IdTable symbols;
  AddDefinedNames(lines, symbols);
  const LexedScript lexed(lines, Reader::ResourceCompiler);
  CheckLexed(lines, lexed);
  std::set<std::string> declared;
  for (std::size_t i = 0; i < lexed.size(); ++i) {
    const std::optional<std::string> name = ToolbarHeaderName(lexed.Code(i));
    if (name && lexed.IsCode(i)) declared.insert(*name);
  }
  std::set<std::string> listed;
  for (const std::string& id : ListedToolbarIds(bytes, symbols)) {
    MORVANE_FUZZ_CHECK(symbols.Contains(id) && declared.count(id) == 1);
    MORVANE_FUZZ_CHECK(listed.insert(id).second);
  }
  return 0;
}
