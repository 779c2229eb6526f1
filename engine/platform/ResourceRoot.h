#pragma once
// Where the game's resources/ folder is, found from the running executable so the game runs from
// anywhere: beside it, one folder up (the build tree: build/app/parkway and build/resources), or
// in the installed prefix's share/parkway/resources (bin/parkway).
#include <filesystem>
#include <optional>

namespace engine {

// The folder holding Scenes/build.json, searched in that order from the executable's folder;
// nothing when none of them does.
std::optional<std::filesystem::path> FindResourceRoot(const std::filesystem::path& executable);
// The running program's own path (/proc/self/exe), empty when the system won't say.
std::filesystem::path RunningExecutable();
// Whether the folder looks like a resource root (it has Scenes/build.json).
bool IsResourceRoot(const std::filesystem::path& folder);

}  // namespace engine
