#pragma once
// Opening the settings file so the game always starts. Only a file that SQLite finds corrupt or not
// a database is moved aside (never deleted, the player's progress may still be recoverable from it)
// and a fresh one made; any other trouble (I/O, a full disk, read-only, a lock, a database that is
// not ours) leaves the file untouched and the run plays on in memory from what could be read.
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The file store at the path, a fresh one in its place when it was corrupt, or an in-memory store
// when the file cannot be used. Every failure is logged as an error.
std::unique_ptr<PrefsStore> OpenPrefsFile(const std::filesystem::path& file);

// Renames the file and its -wal, -shm and -journal companions to `<file>.corrupt-<UTC time>`.
// Returns the new name of the file; sets `error` when any rename failed.
std::filesystem::path MovePrefsFileAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine
