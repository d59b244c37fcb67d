/*
 * Hands out unused symbols from a set seeded with the toolbar's commands and the header's names,
 * and grown by each name given.
 */
#include "editing/symbol_namer.h"

#include "base/identifier.h"
#include "base/text_lines.h"
#include "lint/quiet_reading.h"
#include "rcread/symbol_reader.h"

namespace morvane {

SymbolNamer::SymbolNamer(const Editor& editor) {
  for (const ButtonEntry& entry : editor.m_buttons) m_taken.insert(entry.Command);
  // A header that cannot be read defines nothing to avoid; Generate tells about it.
  const std::optional<std::string> header = lint::ReadBytesQuietly(editor.m_symbolFilePath);
  if (!header) return;
  IdTable defined;
  AddDefinedNames(ViewLines(*header).lines, defined);
  m_taken.insert(defined.Names().begin(), defined.Names().end());
}

std::string SymbolNamer::Take(const std::string& base) {
  std::string symbol = base;
  for (int number = 2; m_taken.count(symbol); ++number) {
    std::string suffix(1, '_');
    suffix += std::to_string(number);
    // Each try cuts base afresh, so suffixes never stack: with ID_A and ID_A_2 taken, the result
    // is ID_A_3. A base that fits is kept whole.
    symbol.assign(base, 0, kMaxIdentifierLength - suffix.size());
    symbol.append(suffix);
  }
  m_taken.insert(symbol);
  return symbol;
}

}  // namespace morvane
