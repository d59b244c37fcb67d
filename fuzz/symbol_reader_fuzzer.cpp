// Every name the symbol reader takes from a header is a word of some "#define" line, and every
// definition's value stands where the definition says.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text_file.h"
#include "fuzz_check.h"
#include "rcread/defined_values.h"
#include "rcread/symbol_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  TextFormat format;
  const std::vector<std::string> lines =
      DecodeText(std::string(reinterpret_cast<const char*>(data), size), format);
  IdTable table;
  AddDefinedNames(lines, table);
  MORVANE_FUZZ_CHECK(table.Names().size() <= lines.size());
  for (const std::string& name : table.Names()) {
    MORVANE_FUZZ_CHECK(!name.empty() && name.find_first_of(" \t") == std::string::npos);
  }
  const LexedScript header(lines, Reader::AnyCompiler);
  for (const Definition& definition : ReadDefinitions(header)) {
    MORVANE_FUZZ_CHECK(IsIdentifier(definition.name) && definition.line < lines.size());
    if (!definition.valueAt) continue;
    const std::string_view code = header.Code(definition.valueAt->line);
    MORVANE_FUZZ_CHECK(code.substr(definition.valueAt->column, definition.value.size()) ==
                       definition.value);
  }
  return 0;
}
