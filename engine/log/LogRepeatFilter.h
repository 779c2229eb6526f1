#pragma once
// Folds a flood of one log line: a line identical to the one before, arriving within the window
// since that run began, is held back and counted; the count goes out as one line when the run
// ends (another line, a repeat after the window, or a flush). The first line of a run is always
// written at once, so nothing waits to be seen.
#include <string>
#include <vector>

namespace engine {

class LogRepeatFilter {
public:
    explicit LogRepeatFilter(double windowSeconds = 1.0) : window_(windowSeconds) {}

    // A window of 0 or less passes every line.
    void SetWindow(double seconds) { window_ = seconds; }

    // The lines to write for `line` arriving at `now` (seconds on any steady clock): none while it
    // repeats, else a pending count and the line itself.
    std::vector<std::string> Pass(const std::string& line, double now);
    // The pending count, if any, as a line to write (at exit, or when the output closes).
    std::vector<std::string> Flush();

private:
    std::string last_;
    double runStart_ = 0;
    long held_ = 0;  // repeats of last_ not written
    bool haveLast_ = false;
    double window_;
};

}  // namespace engine
