#pragma once
// The level tools from the command line: load a template or scene file, run one labelled action
// of one component on it, and write the changed file back (or to --out).
//   toolrun <template-or-scene.json> <objectPath> <Component> "<label>" [--out FILE] [--arg TEXT]
//           [--resources DIR]
// objectPath names the object below the template's root ("" or "." for the root itself); in a
// scene its first part is the root object's name. Exit codes: 0 done, 1 the action failed or
// logged an error (nothing written), 2 bad usage or a file that does not load.
#include <string>
#include <vector>

struct ToolRunRequest {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string label;
    std::string out;  // empty: the input file is replaced
    std::string arg;
    bool hasArg = false;
    std::string resources;  // where nested templates are looked up; empty: the game's resources
};

// Reads the command line; false with a message in `error` when it is not usable.
bool ParseToolRunArgs(const std::vector<std::string>& args, ToolRunRequest& request, std::string& error);

// Runs the request in a fresh world of its own; returns the exit code.
int RunTool(const ToolRunRequest& request);
