#include "update/update_schedule.h"

#include <charconv>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "base/settings_keys.h"

namespace morvane {

namespace {

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;

std::tm LocalTime(std::chrono::system_clock::time_point now) {
  const std::time_t time = std::chrono::system_clock::to_time_t(now);
  const std::tm* local = std::localtime(&time);
  return local ? *local : std::tm{};
}

// Local wall-clock time on a plain day scale, so that it compares with a stored date.
seconds LocalSeconds(const std::tm& local) {
  const sys_days date = std::chrono::year{local.tm_year + 1900} /
                        std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                        std::chrono::day{static_cast<unsigned>(local.tm_mday)};
  return date.time_since_epoch() + std::chrono::hours{local.tm_hour} +
         std::chrono::minutes{local.tm_min} + seconds{local.tm_sec};
}

std::string FormatDate(const std::tm& local) {
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d", &local);
  return text;
}

// Reads one number and the separator after it (none after the last).
template <typename Number>
bool TakeNumber(std::string_view& text, Number& number, bool separator) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  if (!separator) return text.empty();
  if (!text.starts_with('/')) return false;
  text.remove_prefix(1);
  return true;
}

std::optional<sys_days> ParseDate(std::string_view text) {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  if (!TakeNumber(text, year, true) || !TakeNumber(text, month, true) ||
      !TakeNumber(text, day, false)) {
    return std::nullopt;
  }
  // Checked first: the calendar types leave values outside these ranges unspecified.
  if (year < 1 || year > 9999 || month > 12 || day > 31) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                         std::chrono::day{day}};
  if (!date.ok()) return std::nullopt;
  return sys_days{date};
}

}  // namespace

bool IsAutoCheckDue(SettingsStore& store, std::chrono::system_clock::time_point now,
                    int intervalDays) {
  const std::tm local = LocalTime(now);
  const auto last = ParseDate(store.GetString(kAutoCheckSection, settings::kAutoCheckDays, ""));
  if (last) {
    // Whole days truncated toward zero: tomorrow's date counts as 0 days, not as the future.
    const auto wholeDays = (LocalSeconds(local) - last->time_since_epoch()) / days{1};
    if (wholeDays >= 0 && wholeDays < intervalDays) return false;
  }
  store.WriteString(kAutoCheckSection, settings::kAutoCheckDays, FormatDate(local));
  return true;
}

}  // namespace morvane
