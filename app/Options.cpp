/*
 * Turns the command line into an Options value, or into nothing plus an error text that main
 * prints above the usage. ParseOptions walks the arguments once from left to right, and the small
 * parsers at the top refuse malformed numbers. Rules that join several flags wait until the loop
 * has ended, so flags may come in any order. Whether a level or car exists is checked later in
 * main, once the resource folder is set.
 */
#include "Options.h"

#include <cerrno>
#include <cstdlib>

namespace {
// Accepts the text only if strtol used all of it: "12x" stops at the x and is refused. Zero
// passes, and `out` stays untouched on failure.
bool ParseLong(const std::string& text, long& out) {
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    // Past its range strtol answers its largest value, which would run (nearly) forever.
    if (text.empty() || *end || v < 0 || errno == ERANGE) return false;
    out = v;
    return true;
}
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Written as !(v > 0) so that NaN, which fails every comparison, is refused along with 0 and
    // negatives. Exactly 1 passes, 1.5 does not.
    if (text.empty() || *end || !(v > 0) || v > 1) return false;
    out = v;
    return true;
}
}  // namespace

const char* UsageText() {
    return "usage: parkway [flags]\n"
           "  --help          show this text\n"
           "  --headless      run without a window\n"
           "  --frames N      quit after N frames (headless runs default to 600)\n"
           "  --fixed-dt S    advance the clock by S seconds per frame instead of real time\n"
           "  --scene NAME    start in this build scene instead of build scene 0\n"
           "  --data-dir DIR  keep stored settings and files in DIR\n"
           "  --autoplay      let the scripted player play: through the menus from build scene 0,\n"
           "                  only the level of the scene with --scene\n"
           "  --level N       with --autoplay: play career level N alone\n"
           "  --car KEY       with --autoplay: drive the car KEY (car1 ... car8) in that level\n"
           "  --log FILE      append the log to FILE\n"
           "  --screenshot FILE  save a PNG of the screen after the last frame\n"
           "  --resources DIR    read the game's resources from DIR\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the flag and moves the loop's own `i` onto it, so the loop does
        // not read the value as a flag. With nothing left it fills `error` and leaves `out` alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--frames") {
            long n;
            if (!value(v)) return std::nullopt;
            // The comma sets the message first, then yields nullopt as the result. `n` is read
            // only after a successful parse.
            if (!ParseLong(v, n)) return error = "--frames takes a whole number", std::nullopt;
            o.frames = n;
        } else if (a == "--fixed-dt") {
            double s;
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, s)) return error = "--fixed-dt takes seconds between 0 and 1", std::nullopt;
            o.fixedDt = s;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            // An empty folder would silently fall back to the default save.
            if (o.dataDir.empty()) return error = "--data-dir takes a folder", std::nullopt;
        } else if (a == "--log") {
            if (!value(o.logFile)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(o.resources)) return std::nullopt;
        } else if (a == "--level") {
            long n;
            if (!value(v)) return std::nullopt;
            // ParseLong lets 0 through, which suits --frames but not levels, hence the extra
            // bound.
            if (!ParseLong(v, n) || n < 1) return error = "--level takes a level number from 1", std::nullopt;
            o.level = n;
        } else if (a == "--car") {
            if (!value(o.car)) return std::nullopt;
            if (o.car.empty()) return error = "--car takes a car key", std::nullopt;
        } else {
            error = "unknown flag " + a;
            return std::nullopt;
        }
    }
    if ((o.level || !o.car.empty()) && !o.autoplay)
        return error = "--level and --car choose what --autoplay plays", std::nullopt;
    // An empty scene passes here because CheckLevelAndCar in main then sets it to ingame.
    if ((o.level || !o.car.empty()) && !o.scene.empty() && o.scene != "ingame")
        return error = "--level and --car play in the scene ingame", std::nullopt;
    return o;
}
