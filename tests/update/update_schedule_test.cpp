/*
 * Pins down when an automatic update check is due and what the settings store holds afterwards.
 * Each case seeds a fresh in-memory store with at most one date string, asks IsAutoCheckDue with a
 * fixed clock and an interval of 10 days, then reads the same key back. The call both answers and
 * writes, so the answer and the stored text are checked together.
 */
#include "update/update_schedule.h"

#include <gtest/gtest.h>

#include <ctime>

#include "base/settings_keys.h"

namespace morvane {
namespace {

// 5 January 2027, 12:00 local time: the fixed clock of these tests.
std::chrono::system_clock::time_point Noon5January2027() {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so January is 0.
  local.tm_year = 2027 - 1900;
  local.tm_mon = 0;
  local.tm_mday = 5;
  local.tm_hour = 12;
  // A negative value lets mktime work out whether daylight saving applies.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

struct ScheduleCase {
  const char* name;
  std::optional<std::string> stored;  // none: never checked
  bool due;
};

class IsAutoCheckDueTest : public testing::TestWithParam<ScheduleCase> {};

TEST_P(IsAutoCheckDueTest, DecidesAndStoresTodayWhenDue) {
  const ScheduleCase& c = GetParam();
  MemorySettingsStore store;
  if (c.stored) store.WriteString("config", settings::kAutoCheckDays, *c.stored);
  EXPECT_EQ(IsAutoCheckDue(store, Noon5January2027(), 10), c.due);
  // A due check must leave today's date behind; otherwise the stored text must stay as it was.
  const std::string expected = c.due ? "2027/01/05" : c.stored.value_or("");
  EXPECT_EQ(store.GetString("config", settings::kAutoCheckDays, "<none>"), expected);
}

// The interval is inclusive: 26 December to 5 January is 10 days and due, 27 December is 9 and
// not. A date one day ahead is tolerated, three days ahead is due, and text that is not exactly a
// real date counts as due.
INSTANTIATE_TEST_SUITE_P(StoredDates, IsAutoCheckDueTest,
                         testing::Values(ScheduleCase{"NeverChecked", std::nullopt, true},
                                         ScheduleCase{"Empty", "", true},
                                         ScheduleCase{"Today", "2027/01/05", false},
                                         ScheduleCase{"NineDaysBack", "2026/12/27", false},
                                         ScheduleCase{"TenDaysBack", "2026/12/26", true},
                                         ScheduleCase{"LongAgo", "2019/06/01", true},
                                         ScheduleCase{"Tomorrow", "2027/01/06", false},
                                         ScheduleCase{"ThreeDaysAhead", "2027/01/08", true},
                                         ScheduleCase{"NotADate", "never", true},
                                         ScheduleCase{"NoSuchDay", "2027/02/30", true},
                                         ScheduleCase{"TrailingText", "2027/01/05x", true}),
                         [](const testing::TestParamInfo<ScheduleCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace morvane
