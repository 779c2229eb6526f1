/*
 * Counts days in years that begin on 1 March, so a leap day comes last and shifts no month.
 */
#include "economy/daily/CalendarDay.h"

#include "engine/core/WallClock.h"

std::int64_t CalendarDayOf(const engine::LocalDateTime& local) {
    // Days from the civil date (proleptic Gregorian calendar).
    const std::int64_t y = local.year - (local.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (local.month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + local.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

std::int64_t CalendarToday() { return CalendarDayOf(engine::WallClock::Now()); }
