#pragma once
// The player's calendar day as one number: days since 1970-01-01 in local time, from the
// injectable wall clock. Unlike the day of the year it keeps counting across New Year, so "the
// next day" is always today − 1.
#include <cstdint>

namespace engine {
struct LocalDateTime;
}

std::int64_t CalendarDayOf(const engine::LocalDateTime& local);
std::int64_t CalendarToday();
