#pragma once
// The countdown texts of the timers and cooldown buttons.
#include <string>

class CountdownText {
public:
    // Minutes and seconds, each at least two digits ("05:09", "100:00", "-01:-30" past zero).
    static std::string MinutesSeconds(float seconds);
    // Below an hour as MinutesSeconds; from an hour on hours of the day, minutes and seconds
    // ("01:06:40"), whole days dropped.
    static std::string HoursMinutesSeconds(float seconds);
    // Whole minutes and seconds without leading zeros ("9:5").
    static std::string ShortMinutesSeconds(float seconds);
    // At least two digits, the sign in front of them.
    static std::string TwoDigits(long long value);
};
