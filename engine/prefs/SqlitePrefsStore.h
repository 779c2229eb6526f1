#pragma once
// Settings in an SQLite file. Every change is its own committed, synced write, so a value is on
// disk the moment the call returns; gets are answered from a cache loaded once at open.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

class SqlitePrefsStore : public PrefsStore {
public:
    enum class OpenStatus {
        Opened,
        InUse,     // another process holds the lock: the file is fine, so it must not be moved
        Unusable,  // cannot be opened, not a database, damaged, or a table of the wrong shape
    };
    struct OpenResult {
        std::unique_ptr<SqlitePrefsStore> store;  // null unless Opened
        OpenStatus status = OpenStatus::Unusable;
        std::string problem;  // why it failed, for the log
    };

    // Opens or creates the file; never moves or deletes anything (the caller decides that).
    static OpenResult Open(const std::filesystem::path& file);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    const PrefsValue* Find(std::string_view key) const override;
    void Set(std::string_view key, PrefsValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;

    const std::filesystem::path& File() const { return file_; }

    // Tests cannot make a file unwritable for root, so they make the connection fail instead.
    enum class WriteFault { ReadOnly, DiskFull };
    void InjectWriteFaultForTesting(WriteFault fault);

private:
    struct Connection;

    SqlitePrefsStore(std::filesystem::path file, std::unique_ptr<Connection> connection,
                     MemoryPrefsStore cache);

    std::filesystem::path file_;
    std::unique_ptr<Connection> connection_;
    MemoryPrefsStore cache_;
};

}  // namespace engine
