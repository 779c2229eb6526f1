#pragma once
// Opening the settings file so the game always starts: a file that cannot be used is moved aside
// (never deleted, the player's progress may still be recoverable from it) and a fresh one is made.
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The file store at the path, a fresh one in its place when it was unusable, or an in-memory
// store when no file can be used. Every failure is logged as an error.
std::unique_ptr<PrefsStore> OpenPrefsFile(const std::filesystem::path& file);

// Renames the file and its -wal, -shm and -journal companions to `<file>.corrupt-<UTC time>`.
// Returns the new name of the file; sets `error` when any rename failed.
std::filesystem::path MovePrefsFileAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine
