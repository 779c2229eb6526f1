/*
 * Turns a path into a store, choosing between the file, a fresh file and memory. The folder is
 * made first, then the file is opened, and the status of a failed open decides the rest. Only a
 * corrupt file is moved aside and opened a second time; a failure on that path ends in an empty
 * in-memory store. A file that is busy or unusable for another reason stays in place, and its
 * readable values are copied into memory.
 */
#include "engine/prefs/PrefsFile.h"

#include <chrono>
#include <ctime>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Appends to the whole name, extension included, as SQLite does for its companions: prefs.db gives
// prefs.db-wal.
fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link still counts as a taken name. A
    // query that fails counts as absent instead of throwing.
    return fs::exists(fs::symlink_status(file, ignored));
}

std::string UtcTimestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::unique_ptr<PrefsStore> InMemoryFallback(const fs::path& file, const std::string& why) {
    LogError("Prefs: " + why + "; progress is not being saved: this run keeps its settings in memory and '" +
             file.string() + "' is not written");
    return std::make_unique<MemoryPrefsStore>();
}

// The file is fine or not ours to judge: it is left byte for byte, and the run plays on in memory
// from whatever could be read of it.
std::unique_ptr<PrefsStore> KeepFileAndPlayInMemory(const fs::path& file, const std::string& why) {
    auto values = std::make_unique<MemoryPrefsStore>(SqlitePrefsStore::ReadWhatCanBeRead(file));
    LogError("Prefs: cannot use '" + file.string() + "' (" + why +
             "); progress is not being saved: the file is left as it is and this run keeps its settings "
             "in memory, starting from the " + std::to_string(values->Size()) + " value(s) read from it");
    return values;
}

}  // namespace

fs::path MovePrefsFileAside(const fs::path& file, std::error_code& error) {
    // Two failures within a second must not overwrite the first copy.
    fs::path base = WithSuffix(file, ".corrupt-" + UtcTimestamp());
    fs::path aside = base;
    // If the base name and its -1 variant are both taken, this ends on the -2 variant.
    for (int n = 1; Exists(aside); ++n) aside = WithSuffix(base, "-" + std::to_string(n));

    error.clear();
    // The main file goes first: if this fails, nothing has moved and the companions still lie
    // beside it.
    fs::rename(file, aside, error);
    if (error) return aside;
    // A -wal left behind would be replayed into the fresh store, so its move is as vital.
    for (const char* suffix : kCompanionSuffixes) {
        fs::path companion = WithSuffix(file, suffix);
        // Companions are often absent, and renaming a missing one would report a complete move as
        // failed.
        if (!Exists(companion)) continue;
        // The suffix follows the new name, so SQLite still pairs the copy with its -wal when
        // someone opens it for recovery.
        fs::rename(companion, WithSuffix(aside, suffix), error);
        if (error) return aside;
    }
    return aside;
}

std::unique_ptr<PrefsStore> OpenPrefsFile(const fs::path& file) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) {
        return InMemoryFallback(file, "cannot create the folder '" + file.parent_path().string() +
                                          "': " + error.message());
    }

    auto opened = SqlitePrefsStore::Open(file);
    if (opened.store) return std::move(opened.store);
    // Checked before the statuses below, because a file that was never created has no values to
    // read.
    if (!Exists(file)) {
        return InMemoryFallback(file, "cannot create '" + file.string() + "': " + opened.problem);
    }
    using Status = SqlitePrefsStore::OpenStatus;
    if (opened.status == Status::InUse) {
        return KeepFileAndPlayInMemory(file, "it is in use by another process: " + opened.problem);
    }
    if (opened.status != Status::Corrupt) return KeepFileAndPlayInMemory(file, opened.problem);

    fs::path aside = MovePrefsFileAside(file, error);
    // The main file may have moved while a companion did not. Opening a fresh store now could pair
    // it with the old -wal, so the run stays in memory.
    if (error) {
        return InMemoryFallback(file, "'" + file.string() + "' is corrupt (" + opened.problem +
                                          ") and could not be moved to '" + aside.string() +
                                          "': " + error.message());
    }
    auto fresh = SqlitePrefsStore::Open(file);
    if (!fresh.store) {
        return InMemoryFallback(file, "'" + file.string() + "' was corrupt (" + opened.problem +
                                          ") and moved to '" + aside.string() +
                                          "', but a fresh store cannot be created: " + fresh.problem);
    }
    LogError("Prefs: '" + file.string() + "' was corrupt (" + opened.problem + "); moved it to '" +
             aside.string() + "' and started a fresh store");
    return std::move(fresh.store);
}

}  // namespace engine
