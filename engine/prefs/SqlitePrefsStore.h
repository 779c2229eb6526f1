#pragma once
// Settings in an SQLite file. A change outside a transaction is its own committed, synced write, so
// a value is on disk the moment the call returns; a transaction's changes go to disk together at
// its commit. Gets are answered from a cache loaded once at open.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

class SqlitePrefsStore : public PrefsStore {
public:
    enum class OpenStatus {
        Opened,
        InUse,        // another process holds the lock: the file is fine, so it must not be moved
        Unavailable,  // cannot be opened, read or written right now (I/O, full, read-only), or it
                      // is a database that is not ours: the file must be left as it is
        Corrupt,      // SQLite says it is damaged or not a database, and its integrity check agrees
    };
    struct OpenResult {
        std::unique_ptr<SqlitePrefsStore> store;  // null unless Opened
        OpenStatus status = OpenStatus::Unavailable;
        std::string problem;  // why it failed, for the log
    };

    // Opens or creates the file; never moves or deletes anything (the caller decides that).
    static OpenResult Open(const std::filesystem::path& file);
    // The values that can be read from the file without changing it, for a run that cannot use it;
    // stops at the first read that fails. Empty when nothing could be read.
    static MemoryPrefsStore ReadWhatCanBeRead(const std::filesystem::path& file);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    const PrefsValue* Find(std::string_view key) const override;
    void Set(std::string_view key, PrefsValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;

    void BeginTransaction() override;
    bool CommitTransaction() override;
    void RollbackTransaction() override;

    const std::filesystem::path& File() const { return file_; }
    // Changes made this run that are not on disk yet (their write failed); the next write retries
    // them together with its own.
    size_t UnsavedCount() const { return unsaved_.size() + (unsavedDeleteAll_ ? 1 : 0); }

    // Keys changed but not yet on disk; no value means deleted.
    using Changes = std::map<std::string, std::optional<PrefsValue>, std::less<>>;
    // One write of a group of changes, told before it starts and again when it ended.
    struct WriteReport {
        enum class Phase { Writing, Committed, Failed };
        Phase phase;
        uint64_t id;  // counts writes of this store, so the two reports of a write pair up
        bool deleteAll;
        const Changes& changes;
    };
    // Watches every write to disk; the kill test of the app uses it to know what must survive.
    void SetWriteObserver(std::function<void(const WriteReport&)> observer) { observer_ = std::move(observer); }

    // Tests cannot make a file unwritable for root, so they make the connection fail instead.
    // Clear lifts the fault again, as when space returns.
    enum class WriteFault { ReadOnly, DiskFull, Clear };
    void InjectWriteFaultForTesting(WriteFault fault);

private:
    struct Connection;

    SqlitePrefsStore(std::filesystem::path file, std::unique_ptr<Connection> connection,
                     MemoryPrefsStore cache);

    void Record(std::string_view key, std::optional<PrefsValue> value);
    // Writes every unsaved change in one transaction. `what` names the change for the log.
    bool Flush(const std::string& what);

    std::filesystem::path file_;
    std::unique_ptr<Connection> connection_;
    MemoryPrefsStore cache_;
    Changes unsaved_;
    bool unsavedDeleteAll_ = false;  // written before the unsaved changes
    bool inTransaction_ = false;
    Changes unsavedBeforeTransaction_;
    bool unsavedDeleteAllBeforeTransaction_ = false;
    std::function<void(const WriteReport&)> observer_;
    uint64_t writes_ = 0;
};

}  // namespace engine
