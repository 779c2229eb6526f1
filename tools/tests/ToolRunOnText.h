#pragma once
// Runs one labelled tool action on a file made from text, as the command line would, and reads
// back what it wrote.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/reflect/Json.h"
#include "engine/resources/Resources.h"
#include "tools/run/ToolRun.h"

struct ToolRunOutcome {
    int code = -1;
    engine::Json written;  // the --out file, or null when none was written
};

inline ToolRunOutcome RunToolOnText(const std::filesystem::path& folder, const std::string& file, const std::string& path,
                                    const std::string& component, const std::string& label,
                                    const std::string* arg = nullptr, const std::string& resources = "") {
    const auto in = folder / "in.json";
    const auto out = folder / "out.json";
    std::filesystem::remove(out);
    std::ofstream(in) << file;
    ToolRunRequest r;
    r.file = in.string();
    r.objectPath = path;
    r.component = component;
    r.label = label;
    r.out = out.string();
    if (arg) {
        r.arg = *arg;
        r.hasArg = true;
    }
    r.resources = resources;
    // A run with its own resource folder moves the root; the test keeps its own.
    const std::filesystem::path root = engine::Resources::Root();
    ToolRunOutcome o;
    o.code = RunTool(r);
    engine::Resources::SetRoot(root);
    if (std::ifstream f(out); f) o.written = engine::Json::parse(f, nullptr, false);
    return o;
}
