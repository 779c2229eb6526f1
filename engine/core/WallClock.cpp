/*
 * Turns an epoch time into calendar fields through one replaceable source. WallClock::Now asks the
 * shared source, and both the system source and the manual one add their UTC offset before calling
 * BreakDownLocal. That function splits the sum into whole days and seconds of the day, then works
 * out the date by integer arithmetic.
 */
#include "engine/core/WallClock.h"

#include <ctime>

namespace engine {
namespace {
std::shared_ptr<WallClockSource>& Source() {
    static std::shared_ptr<WallClockSource> source = std::make_shared<SystemWallClock>();
    return source;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    // Counts days from 0000-03-01, so a leap day falls at the end of a counted year. For z = 0:
    // era 4, doe 135080, yoe 369, doy 306, mp 10, which gives 1970-01-01.
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(year + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

LocalDateTime WallClock::Now() { return Source()->Now(); }

void WallClock::Use(std::shared_ptr<WallClockSource> source) {
    Source() = source ? std::move(source) : std::make_shared<SystemWallClock>();
}

LocalDateTime BreakDownLocal(std::int64_t local, std::int64_t utc) {
    LocalDateTime t;
    // Rounds down, so local = -1 gives day -1 and second 86399 rather than a negative time of day.
    std::int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    int secs = static_cast<int>(local - days * 86400);
    CivilFromDays(days, t.year, t.month, t.day);
    static const int cumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    t.dayOfYear = cumulative[t.month - 1] + t.day + (t.month > 2 && IsLeap(t.year) ? 1 : 0);
    t.hour = secs / 3600;
    t.minute = secs / 60 % 60;
    t.second = secs % 60;
    t.secondsOfDay = secs;
    // Adding 11 keeps the sum positive before 1970: day -1 gives 10 % 7 = 3, a Wednesday.
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    t.utcEpochSeconds = utc;
    return t;
}

LocalDateTime SystemWallClock::Now() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return BreakDownLocal(static_cast<std::int64_t>(now) + local.tm_gmtoff, now);
}

LocalDateTime ManualWallClock::Now() { return BreakDownLocal(utc_ + offset_, utc_); }

}  // namespace engine
