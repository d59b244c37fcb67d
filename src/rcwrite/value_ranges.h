#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rcread/id_table.h"

namespace morvane {

// The values new symbols of one kind take, as 16-bit IDs: applications' commands take 0x8000 to
// 0xDFFF (the framework's own commands lie above), resources 1 to 0x7FFF (the resource editor's).
struct ValueRange {
  long long first = 0;
  long long last = 0;
  const char* kind;       // "command" or "resource", for messages
  const char* firstText;  // as messages write the bounds
  const char* lastText;
  const char* beyond;  // what lies past last
};
inline constexpr ValueRange kCommandValues{
    0x8000, 0xDFFF, "command", "0x8000", "0xDFFF", "where the framework's values begin"};
inline constexpr ValueRange kResourceValues{1,   0x7FFF,   "resource",
                                            "1", "0x7FFF", "the resource editor's last"};

// The values given to new symbols from a counter on, and the counter after them.
struct GivenValues {
  std::vector<long long> values;  // fewer than asked for when the range has no more free ones
  long long next = 0;             // one above the last value given; start when none is
  bool restarted = false;         // the counter went past the range and started again
};

// Values for count new symbols from start up, each one no known symbol uses; past the range's
// last, the lowest free ones from its first. The counter after them is one above the last value
// given and, past the range, starts again the same way; it stays at start when none is given.
GivenValues GiveValues(long long start, std::size_t count, const IdTable& known,
                       const ValueRange& range);

// What the person is told when a counter started again, and when the range ran out.
std::string RestartWarning(const ValueRange& range, const std::string& headerName);
std::string NoFreeValueError(const ValueRange& range, const std::string& headerName);

}  // namespace morvane
