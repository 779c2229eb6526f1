#pragma once
// File-system helpers for saves, settings and caches. Nothing here throws: failures log a line
// and return false / nullopt / an empty list.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
std::optional<std::string> ReadAllText(const std::filesystem::path& path);

// Writes to a temporary file beside the target, flushes it to disk and renames it over the
// target, so a crash leaves either the old file or the new one, never half of one.
// The folder must already exist.
bool WriteAllBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
bool WriteAllText(const std::filesystem::path& path, std::string_view text);

// True for a regular file (or a link to one); folders are DirectoryExists.
bool Exists(const std::filesystem::path& path);
// Removes a file. Returns true when the file is gone afterwards, so deleting a missing file
// succeeds; refuses folders.
bool Delete(const std::filesystem::path& path);

bool DirectoryExists(const std::filesystem::path& path);
// Creates the folder and any missing parents; true if it exists afterwards.
bool CreateDirectories(const std::filesystem::path& path);
// Removes a folder with everything in it; true when it is gone afterwards.
bool DeleteDirectory(const std::filesystem::path& path);

// Regular files directly inside dir, sorted by file name. The filter is an extension such as
// ".json" (the dot is optional, case is ignored); empty lists every file.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& dir,
                                             std::string_view extensionFilter = "");

// Modification time in whole seconds since 1970-01-01 UTC.
std::optional<std::int64_t> LastWriteTimeUnix(const std::filesystem::path& path);

}  // namespace engine::files
