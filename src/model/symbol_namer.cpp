/*
 * Makes unused symbols by trying numbered suffixes against a set of taken names, and derives base
 * names from picture files.
 */
#include "model/symbol_namer.h"

#include "base/identifier.h"
#include "base/paths.h"
#include "base/strings.h"

namespace morvane {

SymbolNamer::SymbolNamer(const std::vector<ButtonEntry>& entries,
                         const std::vector<std::string>& projectNames)
    : m_taken(projectNames.begin(), projectNames.end()) {
  for (const ButtonEntry& entry : entries) m_taken.insert(entry.Command);
}

std::string SymbolNamer::Take(const std::string& base) {
  std::string symbol = base;
  for (int number = 2; m_taken.count(symbol); ++number) {
    std::string suffix(1, '_');
    suffix += std::to_string(number);
    // Each try starts from base again, giving X_2 and then X_3, never X_2_3; base is shortened to
    // make room for the suffix.
    symbol.assign(base, 0, kMaxIdentifierLength - suffix.size());
    symbol.append(suffix);
  }
  m_taken.insert(symbol);
  return symbol;
}

std::string SymbolForPictureFile(const std::string& path) {
  const std::string symbol = "ID_BUTTON_" + UpperCase(FileNameOf(path));
  return MakeCIdentifier(TrimWhiteSpace(symbol.substr(0, symbol.find('.'))));
}

}  // namespace morvane
