// Reads the input both as header and as script: every symbol the toolbar list gives is defined,
// names a TOOLBAR header line, and comes once.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "base/text_file.h"
#include "fuzz_check.h"
#include "rcread/symbol_reader.h"
#include "rcread/toolbar_blocks.h"
#include "rcread/toolbar_discovery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TextFormat format;
  const std::vector<std::string> lines = DecodeText(bytes, format);
  IdTable symbols;
  AddDefinedNames(lines, symbols);
  std::set<std::string> declared;
  for (const std::string& line : lines) {
    if (const std::optional<std::string> name = ToolbarHeaderName(line)) declared.insert(*name);
  }
  std::set<std::string> listed;
  for (const std::string& id : ListedToolbarIds(bytes, symbols)) {
    MORVANE_FUZZ_CHECK(symbols.Contains(id) && declared.count(id) == 1);
    MORVANE_FUZZ_CHECK(listed.insert(id).second);
  }
  return 0;
}
