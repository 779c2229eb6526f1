/*
 * Pass holds back repeats of the last written line, and Flush turns their number into one line
 * that goes out ahead of the next.
 */
#include "engine/log/LogRepeatFilter.h"

namespace engine {

std::vector<std::string> LogRepeatFilter::Pass(const std::string& line, double now) {
    // With a 1 s window, equal lines at 0, 0.5 and 1.0 s are written, held, and written after a
    // count of 1.
    if (window_ > 0 && haveLast_ && line == last_ && now - runStart_ < window_) {
        ++held_;
        return {};
    }
    std::vector<std::string> out = Flush();
    out.push_back(line);
    last_ = line;
    haveLast_ = true;
    runStart_ = now;
    return out;
}

std::vector<std::string> LogRepeatFilter::Flush() {
    if (held_ == 0) return {};
    std::string count = last_ + " (repeated " + std::to_string(held_) + " more time" + (held_ == 1 ? "" : "s") + ")";
    held_ = 0;
    return {count};
}

}  // namespace engine
