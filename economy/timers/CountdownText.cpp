/*
 * Splits a number of seconds into padded or short clock text by plain arithmetic, without any
 * state. The longer form hands values under an hour to the minutes form, and both pad through the
 * same helper.
 */
#include "economy/timers/CountdownText.h"

#include <cmath>
#include <cstdint>

namespace {

// NaN and infinity become 0, because converting them to an integer is undefined in C++.
long long Truncate(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<long long>(std::trunc(value));
}

}  // namespace

std::string CountdownText::TwoDigits(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string CountdownText::MinutesSeconds(float seconds) {
    long long minutes = Truncate(seconds / 60.0);
    long long rest = Truncate(static_cast<double>(seconds) - 60.0 * static_cast<double>(minutes));
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

std::string CountdownText::HoursMinutesSeconds(float seconds) {
    // The negated comparison also sends NaN down this path, where it ends as "00:00" instead of
    // reaching llround.
    if (!(seconds >= 3600.0f)) return MinutesSeconds(seconds);
    // Whole milliseconds, as a time span of that many seconds holds them.
    std::int64_t millis = static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
    std::int64_t total = millis / 1000;
    return TwoDigits(total / 3600 % 24) + ":" + TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60);
}

std::string CountdownText::ShortMinutesSeconds(float seconds) {
    long long minutes = static_cast<long long>(std::floor(std::isfinite(seconds) ? seconds / 60.0 : 0.0));
    long long rest = Truncate(seconds) % 60;
    return std::to_string(minutes) + ":" + std::to_string(rest);
}
