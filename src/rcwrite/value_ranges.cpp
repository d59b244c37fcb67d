/*
 * Picks free numeric IDs from a range, counting up from a start value and going back to the bottom
 * at most once, and words the messages for a range that restarts or is full.
 */
#include "rcwrite/value_ranges.h"

#include <algorithm>
#include <optional>

namespace morvane {

namespace {

// The known table does not hold the values just given, so those are looked up separately.
bool IsFree(long long value, const IdTable& known, const std::vector<long long>& given) {
  return !known.UsesValue(value) && std::find(given.begin(), given.end(), value) == given.end();
}

std::optional<long long> LowestFree(const ValueRange& range, const IdTable& known,
                                    const std::vector<long long>& given) {
  for (long long value = range.first; value <= range.last; ++value) {
    if (IsFree(value, known, given)) return value;
  }
  return std::nullopt;
}

}  // namespace

GivenValues GiveValues(long long start, std::size_t count, const IdTable& known,
                       const ValueRange& range) {
  GivenValues given;
  // After starting again, values from the lower of start and the range's end were tried.
  const long long tried = std::min(start, range.last + 1);
  // With the range 100 to 105, start 104, and 100 and 105 in use, this gives 104, then 101, and
  // next becomes 102.
  for (long long value = start; given.values.size() < count; ++value) {
    if (value > range.last && !given.restarted) {
      given.restarted = true;
      value = range.first;
    }
    // Stopping at tried keeps the second pass from giving a value twice, and keeps it inside the
    // range when start lies above it.
    if (given.restarted && value >= tried) break;
    if (!known.UsesValue(value)) given.values.push_back(value);
  }
  if (given.values.empty()) {
    given.next = start;
    return given;
  }
  given.next = given.values.back() + 1;
  // Giving out the range's last value counts as a restart too, even when no further value was
  // needed.
  if (given.next > range.last) {
    given.restarted = true;
    given.next = LowestFree(range, known, given.values).value_or(range.first);
  }
  return given;
}

std::string RestartWarning(const ValueRange& range, const std::string& headerName) {
  return std::string("The next ") + range.kind + " value of " + headerName + " would pass " +
         range.lastText + ", " + range.beyond + ": it starts again at the lowest free value from " +
         range.firstText + ".";
}

std::string NoFreeValueError(const ValueRange& range, const std::string& headerName) {
  return headerName + " has no free " + range.kind + " value left from " + range.firstText +
         " to " + range.lastText + ".";
}

}  // namespace morvane
