#pragma once
// Command-line flags of the parkway executable.
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    std::optional<long> frames;
    std::optional<double> fixedDt;
    std::string scene;
    std::string dataDir;
    std::string logFile;
    std::string screenshot;  // a PNG of the last frame, written when the run ends
    std::string resources;   // the resource folder; found from the executable when empty
    std::optional<long> level;  // with --autoplay: this career level alone ...
    std::string car;            // ... driven with this car (its record key)
};

// Parses argv; on a bad flag returns nothing and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();
