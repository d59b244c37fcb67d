#pragma once

#include <chrono>

#include "base/settings_store.h"

namespace morvane {

inline constexpr int kAutoCheckIntervalDays = 10;
// The section of settings::kConfig; section names compare without regard to case.
inline constexpr char kAutoCheckSection[] = "Config";

// Whether the automatic update check is due at start-up: no date of a last check, a date the
// interval or more whole days back, a date more than a day ahead (tomorrow's counts as
// today's), or a value that is no
// "%Y/%m/%d" date. When due, today's local date is stored as the date of this check. Reads the
// local time zone through the C library, so it belongs on the thread that starts the program.
bool IsAutoCheckDue(SettingsStore& store, std::chrono::system_clock::time_point now,
                    int intervalDays = kAutoCheckIntervalDays);

}  // namespace morvane
