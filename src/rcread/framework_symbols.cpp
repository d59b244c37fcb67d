/*
 * Builds the framework's command symbols as one list of names and values: the fixed table first,
 * then sixteen numbered recent-file names computed from a base value. The list is made once, on
 * the first request, and both public functions work from that same copy, one handing it out by
 * reference and the other feeding its names and values into an ID table.
 */
#include "rcread/framework_symbols.h"

#include <string>
#include <utility>

namespace morvane {

namespace {

// The rows are not sorted by value (the ID_INDICATOR_ rows at 0xE700 come after the ID_RECORD_
// rows at 0xE900), so look values up by a scan, not a binary search. The list handed out keeps
// this order.
constexpr std::pair<const char*, long long> kCommands[]{
    {"ID_FILE_NEW", 0xE100},
    {"ID_FILE_OPEN", 0xE101},
    {"ID_FILE_CLOSE", 0xE102},
    {"ID_FILE_SAVE", 0xE103},
    {"ID_FILE_SAVE_AS", 0xE104},
    {"ID_FILE_PAGE_SETUP", 0xE105},
    {"ID_FILE_PRINT_SETUP", 0xE106},
    {"ID_FILE_PRINT", 0xE107},
    {"ID_FILE_PRINT_DIRECT", 0xE108},
    {"ID_FILE_PRINT_PREVIEW", 0xE109},
    {"ID_FILE_UPDATE", 0xE10A},
    {"ID_FILE_SAVE_COPY_AS", 0xE10B},
    {"ID_FILE_SEND_MAIL", 0xE10C},
    {"ID_FILE_NEW_FRAME", 0xE10D},
    {"ID_FILE_MRU_FIRST", 0xE110},
    {"ID_FILE_MRU_LAST", 0xE11F},
    {"ID_EDIT_CLEAR", 0xE120},
    {"ID_EDIT_CLEAR_ALL", 0xE121},
    {"ID_EDIT_COPY", 0xE122},
    {"ID_EDIT_CUT", 0xE123},
    {"ID_EDIT_FIND", 0xE124},
    {"ID_EDIT_PASTE", 0xE125},
    {"ID_EDIT_PASTE_LINK", 0xE126},
    {"ID_EDIT_PASTE_SPECIAL", 0xE127},
    {"ID_EDIT_REPEAT", 0xE128},
    {"ID_EDIT_REPLACE", 0xE129},
    {"ID_EDIT_SELECT_ALL", 0xE12A},
    {"ID_EDIT_UNDO", 0xE12B},
    {"ID_EDIT_REDO", 0xE12C},
    {"ID_WINDOW_NEW", 0xE130},
    {"ID_WINDOW_ARRANGE", 0xE131},
    {"ID_WINDOW_CASCADE", 0xE132},
    {"ID_WINDOW_TILE_HORZ", 0xE133},
    {"ID_WINDOW_TILE_VERT", 0xE134},
    {"ID_WINDOW_SPLIT", 0xE135},
    {"ID_APP_ABOUT", 0xE140},
    {"ID_APP_EXIT", 0xE141},
    {"ID_HELP_INDEX", 0xE142},
    {"ID_HELP_FINDER", 0xE143},
    {"ID_HELP_USING", 0xE144},
    {"ID_CONTEXT_HELP", 0xE145},
    {"ID_HELP", 0xE146},
    {"ID_DEFAULT_HELP", 0xE147},
    {"ID_NEXT_PANE", 0xE150},
    {"ID_PREV_PANE", 0xE151},
    {"ID_FORMAT_FONT", 0xE160},
    {"ID_OLE_INSERT_NEW", 0xE200},
    {"ID_OLE_EDIT_LINKS", 0xE201},
    {"ID_OLE_EDIT_CONVERT", 0xE202},
    {"ID_OLE_EDIT_CHANGE_ICON", 0xE203},
    {"ID_OLE_EDIT_PROPERTIES", 0xE204},
    {"ID_VIEW_TOOLBAR", 0xE800},
    {"ID_VIEW_STATUS_BAR", 0xE801},
    {"ID_VIEW_REBAR", 0xE804},
    {"ID_VIEW_AUTOARRANGE", 0xE805},
    {"ID_VIEW_SMALLICON", 0xE810},
    {"ID_VIEW_LARGEICON", 0xE811},
    {"ID_VIEW_LIST", 0xE812},
    {"ID_VIEW_DETAILS", 0xE813},
    {"ID_VIEW_LINEUP", 0xE814},
    {"ID_VIEW_BYNAME", 0xE815},
    {"ID_RECORD_FIRST", 0xE900},
    {"ID_RECORD_LAST", 0xE901},
    {"ID_RECORD_NEXT", 0xE902},
    {"ID_RECORD_PREV", 0xE903},
    {"ID_INDICATOR_EXT", 0xE700},
    {"ID_INDICATOR_CAPS", 0xE701},
    {"ID_INDICATOR_NUM", 0xE702},
    {"ID_INDICATOR_SCRL", 0xE703},
    {"ID_INDICATOR_OVR", 0xE704},
};

// ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE16 follow ID_FILE_MRU_FIRST.
constexpr int kRecentFiles = 16;
// Must stay equal to the ID_FILE_MRU_FIRST row of the table, and with kRecentFiles it must end at
// ID_FILE_MRU_LAST: 0xE110 + 16 - 1 = 0xE11F.
constexpr long long kFirstRecentFile = 0xE110;

std::vector<DefinedValue> MakeFrameworkSymbolValues() {
  std::vector<DefinedValue> symbols;
  for (const auto& [name, value] : kCommands) symbols.push_back({name, value});
  // The names count from 1 but the values from the base, hence the - 1: file 1 gets 0xE110. That
  // value then belongs to two names, so a value does not identify a single symbol.
  for (int file = 1; file <= kRecentFiles; ++file) {
    symbols.push_back({"ID_FILE_MRU_FILE" + std::to_string(file), kFirstRecentFile + file - 1});
  }
  return symbols;
}

}  // namespace

const std::vector<DefinedValue>& FrameworkSymbolValues() {
  // A static local is initialised once, even with several threads calling, and the reference stays
  // valid afterwards. Holders of views into the names, such as LanguageStrings, depend on that.
  static const std::vector<DefinedValue> symbols = MakeFrameworkSymbolValues();
  return symbols;
}

void AddFrameworkSymbols(IdTable& table) {
  for (const DefinedValue& symbol : FrameworkSymbolValues()) {
    // Name and value go into separate sets of the table, so both calls are needed for Contains and
    // UsesValue to know the symbol.
    table.Add(symbol.name);
    table.AddValue(symbol.value);
  }
}

}  // namespace morvane
