/*
 * Wall time is read from the system in UTC, with the local offset looked up separately, and can be
 * cut to whole seconds or formatted as text.
 */
#include "platform/core/Clock.h"

#include <ctime>
#include <cstdio>

namespace hf {

int64_t Clock::UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

WallTime SystemClock::UtcNow() const {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

int SystemClock::LocalOffsetMinutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset comes in seconds east of UTC, daylight saving included: 7200 becomes 120.
    return int(local.tm_gmtoff / 60);
}

std::string FormatIso(WallTime t) {
    // Rounding down rather than toward zero keeps times before 1970 right: -1 ms becomes second
    // -1, which is 23:59:59 on the previous day.
    auto secs = std::chrono::floor<std::chrono::seconds>(t);
    auto day = std::chrono::floor<std::chrono::days>(secs);
    std::chrono::year_month_day ymd{day};
    std::chrono::hh_mm_ss hms{secs - day};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02ld:%02ld:%02lld", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), long(hms.hours().count()), long(hms.minutes().count()),
                  static_cast<long long>(hms.seconds().count()));
    return buf;
}

}  // namespace hf
