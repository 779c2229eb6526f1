/*
 * Tries a short, ordered list of folders built from the executable's path and returns the first
 * that holds the marker file. File-system errors are taken as error codes, so they end in an empty
 * or unresolved path, not an exception.
 */
#include "engine/platform/ResourceRoot.h"

#include <system_error>

namespace engine {

bool IsResourceRoot(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "Scenes" / "build.json", error);
}

std::filesystem::path RunningExecutable() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self;
}

std::optional<std::filesystem::path> FindResourceRoot(const std::filesystem::path& executable) {
    if (executable.empty()) return std::nullopt;
    const std::filesystem::path folder = executable.parent_path();
    // For /opt/bin/parkway the order is /opt/bin/resources, /opt/resources, then
    // /opt/share/parkway/resources.
    for (const std::filesystem::path& candidate :
         {folder / "resources", folder.parent_path() / "resources", folder.parent_path() / "share" / "parkway" / "resources"}) {
        if (!IsResourceRoot(candidate)) continue;
        std::error_code error;
        std::filesystem::path clean = std::filesystem::weakly_canonical(candidate, error);
        // The candidate has already passed the check, so it is still usable when it can't be
        // resolved.
        return error ? candidate : clean;
    }
    return std::nullopt;
}

}  // namespace engine
