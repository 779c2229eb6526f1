#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cstdint>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Type tags in the `type` column. Floats are kept as their 32-bit pattern in an INTEGER: SQLite's
// REAL would turn NaN into NULL and is a double, so the bits are the only exact form.
enum class StoredType : int { Int = 1, Float = 2, String = 3 };

const char* const kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        const char* detail = sqlite3_errmsg(db);
        if (detail && text != detail) text += std::string(" (") + detail + ")";
    }
    return text;
}

// SQLite removes a -wal file lying beside a file that is not a database when it closes it, so such a
// file is recognised here, before SQLite sees it, to keep every byte for the copy moved aside.
bool LooksLikeSomethingElse(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0) {
        return false;  // missing (created later), empty (a new database), or not a file (SQLite reports it)
    }
    static constexpr char kHeader[] = "SQLite format 3";  // 16 bytes with its terminating zero
    char header[sizeof kHeader] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(header, sizeof header);
    return !std::equal(std::begin(kHeader), std::end(kHeader), std::begin(header));
}

bool IsLockError(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsDamageError(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// An SQLite URI for the file, so it can be opened with query parameters whatever its name holds.
std::string UriOf(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

// A read-only connection that closes itself. `immutable` reads the main file as it is, without
// locks, -shm or -wal: the one way to look at a file without SQLite touching anything beside it.
struct ReadOnlyConnection {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;

    ReadOnlyConnection(const std::filesystem::path& file, bool immutable) {
        if (immutable) {
            std::string uri = UriOf(file) + "?immutable=1";
            rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        } else {
            rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        }
        if (rc == SQLITE_OK) sqlite3_busy_timeout(db, 1000);
    }
    ~ReadOnlyConnection() { sqlite3_close_v2(db); }
    ReadOnlyConnection(const ReadOnlyConnection&) = delete;
    ReadOnlyConnection& operator=(const ReadOnlyConnection&) = delete;
};

// Closes the statement however the scope is left.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int PrepareResult() const { return rc_; }
    sqlite3_stmt* Get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Text of column 0 of each row, or the failing result code.
struct Rows {
    int rc = SQLITE_OK;
    std::vector<std::string> values;
};

Rows QueryColumn(sqlite3* db, const char* sql) {
    Rows rows;
    Statement statement(db, sql);
    if (statement.PrepareResult() != SQLITE_OK) {
        rows.rc = statement.PrepareResult();
        return rows;
    }
    int rc;
    while ((rc = sqlite3_step(statement.Get())) == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Get(), 0));
        rows.values.emplace_back(text ? text : "");
    }
    rows.rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return rows;
}

std::string ColumnString(sqlite3_stmt* stmt, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

// The value of one row, or nothing when the row does not hold what its tag says.
std::optional<PrefsValue> DecodeRow(sqlite3_stmt* stmt) {
    int columnType = sqlite3_column_type(stmt, 2);
    sqlite3_int64 number = sqlite3_column_int64(stmt, 2);
    switch (static_cast<StoredType>(sqlite3_column_int64(stmt, 1))) {
        case StoredType::Int:
            if (columnType != SQLITE_INTEGER || number < INT_MIN || number > INT_MAX) break;
            return PrefsValue(static_cast<int>(number));
        case StoredType::Float:
            if (columnType != SQLITE_INTEGER || number < 0 || number > UINT32_MAX) break;
            return PrefsValue(std::bit_cast<float>(static_cast<uint32_t>(number)));
        case StoredType::String:
            if (columnType != SQLITE_TEXT) break;
            return PrefsValue(ColumnString(stmt, 2));
    }
    return std::nullopt;
}

}  // namespace

struct SqlitePrefsStore::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        for (sqlite3_stmt* stmt : {upsert, remove, removeAll, begin, commit, rollback}) sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
    }

    int Prepare(const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    }

    // Runs a prepared write to completion and leaves it ready for reuse; false when it failed.
    bool Run(sqlite3_stmt* stmt, std::string& error) {
        int rc = sqlite3_step(stmt);
        bool ok = rc == SQLITE_DONE;
        if (!ok) error = ErrorText(db, rc);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return ok;
    }
};

namespace {

using OpenResult = SqlitePrefsStore::OpenResult;
using OpenStatus = SqlitePrefsStore::OpenStatus;

OpenResult Status(OpenStatus status, std::string problem) {
    OpenResult result;
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

// SQLite called the file damaged; a second look on a connection of its own (a fresh page cache)
// decides, so a read that failed once never costs the player a save.
OpenResult ConfirmDamage(const std::filesystem::path& file, const std::string& problem) {
    ReadOnlyConnection check(file, false);
    Rows rows = check.rc == SQLITE_OK ? QueryColumn(check.db, "PRAGMA integrity_check") : Rows{check.rc, {}};
    if (IsDamageError(rows.rc)) {
        return Status(OpenStatus::Corrupt, problem + "; the integrity check agrees: " + ErrorText(check.db, rows.rc));
    }
    if (rows.rc != SQLITE_OK) {
        return Status(OpenStatus::Unavailable,
                      problem + ", and its integrity check cannot run: " + ErrorText(check.db, rows.rc));
    }
    if (rows.values.empty() || rows.values.front() != "ok") {
        return Status(OpenStatus::Corrupt, problem + "; the integrity check agrees: " +
                                               (rows.values.empty() ? "" : rows.values.front()));
    }
    return Status(OpenStatus::Unavailable, problem + ", but its integrity check passes");
}

OpenResult Failure(const std::filesystem::path& file, sqlite3* db, int rc, std::string_view what) {
    std::string problem = std::string(what) + ": " + ErrorText(db, rc);
    if (IsLockError(rc)) return Status(OpenStatus::InUse, std::move(problem));
    if (IsDamageError(rc)) return ConfirmDamage(file, problem);
    return Status(OpenStatus::Unavailable, std::move(problem));
}

// The file does not start like a database. SQLite is asked too, through a connection that cannot
// touch the file or anything beside it (a normal one deletes a -wal lying next to such a file).
OpenResult NotADatabase(const std::filesystem::path& file) {
    ReadOnlyConnection probe(file, true);
    Rows rows = probe.rc == SQLITE_OK ? QueryColumn(probe.db, "PRAGMA schema_version") : Rows{probe.rc, {}};
    if ((rows.rc & 0xff) == SQLITE_NOTADB) return Status(OpenStatus::Corrupt, "it is not an SQLite database");
    return Status(OpenStatus::Unavailable,
                  "it does not start like an SQLite database, yet SQLite answers: " + ErrorText(probe.db, rows.rc));
}

// Checks the one table this store owns: nothing when it is usable, the failure otherwise. Sets
// `missing` when the file holds no table at all (a new or empty file). A database of another shape
// may be another program's or a later version's: it is not ours to move, so it is left alone.
std::optional<OpenResult> CheckSchema(const std::filesystem::path& file, sqlite3* db, bool& missing) {
    Rows tables = QueryColumn(db,
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (tables.rc != SQLITE_OK) return Failure(file, db, tables.rc, "cannot read its schema");
    bool hasPrefs = false;
    for (const auto& name : tables.values) hasPrefs = hasPrefs || name == "prefs";
    if (!hasPrefs) {
        if (!tables.values.empty()) return Status(OpenStatus::Unavailable, "it holds other tables and no prefs table");
        missing = true;
        return std::nullopt;
    }

    Statement info(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (info.PrepareResult() != SQLITE_OK) return Failure(file, db, info.PrepareResult(), "cannot read its table");
    std::vector<std::pair<std::string, int>> columns;
    int rc;
    while ((rc = sqlite3_step(info.Get())) == SQLITE_ROW) {
        columns.emplace_back(ColumnString(info.Get(), 0), sqlite3_column_int(info.Get(), 1));
    }
    if (rc != SQLITE_DONE) return Failure(file, db, rc, "cannot read its table");
    const std::vector<std::pair<std::string, int>> expected{{"key", 1}, {"type", 0}, {"value", 0}};
    if (columns != expected) return Status(OpenStatus::Unavailable, "its prefs table has other columns");
    return std::nullopt;
}

// Loads every row into `cache`; answers SQLITE_OK or the failing code. Rows that do not hold what
// their tag says are counted in `skipped`.
int LoadRows(sqlite3* db, MemoryPrefsStore& cache, int& skipped) {
    Statement rows(db, "SELECT key, type, value FROM prefs");
    if (rows.PrepareResult() != SQLITE_OK) return rows.PrepareResult();
    int rc;
    while ((rc = sqlite3_step(rows.Get())) == SQLITE_ROW) {
        if (auto value = DecodeRow(rows.Get())) {
            cache.Set(ColumnString(rows.Get(), 0), std::move(*value));
        } else {
            ++skipped;
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SqlitePrefsStore::OpenResult SqlitePrefsStore::Open(const std::filesystem::path& file) {
    if (LooksLikeSomethingElse(file)) return NotADatabase(file);
    auto connection = std::make_unique<Connection>();
    int rc = sqlite3_open_v2(file.c_str(), &connection->db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3* db = connection->db;
    if (rc != SQLITE_OK) return Failure(file, db, rc, "cannot open it");
    // Another copy of the game may briefly hold the lock; wait a little before calling it in use.
    sqlite3_busy_timeout(db, 1000);
    // SQLite falls back to reading when the file cannot be written; nothing set would be kept.
    if (sqlite3_db_readonly(db, "main") == 1) return Status(OpenStatus::Unavailable, "it can only be read");

    // quick_check is also the first read, so a file that is not a database fails here.
    Rows check = QueryColumn(db, "PRAGMA quick_check");
    if (check.rc != SQLITE_OK) return Failure(file, db, check.rc, "it cannot be read");
    if (check.values.empty() || check.values.front() != "ok") {
        return ConfirmDamage(file, "it fails its quick check: " + (check.values.empty() ? "" : check.values.front()));
    }

    bool missing = false;
    if (auto failure = CheckSchema(file, db, missing)) return std::move(*failure);

    // Only now change the file: a foreign or damaged one must be left byte for byte as it was.
    Rows mode = QueryColumn(db, "PRAGMA journal_mode=WAL");
    if (mode.rc != SQLITE_OK) return Failure(file, db, mode.rc, "cannot set its journal mode");
    if (mode.values.empty() || mode.values.front() != "wal") {
        LogWarning("Prefs: '" + file.string() + "' cannot use a write-ahead log; writes will be slower");
    }
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Failure(file, db, rc, "cannot make its writes synchronous");
    }
    if (missing && (rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Failure(file, db, rc, "cannot create its table");
    }

    MemoryPrefsStore cache;
    int skipped = 0;
    if ((rc = LoadRows(db, cache, skipped)) != SQLITE_OK) return Failure(file, db, rc, "cannot read it");
    // A stray row is not worth discarding the whole store over; the next set of its key fixes it.
    if (skipped > 0) {
        LogWarning("Prefs: '" + file.string() + "' has " + std::to_string(skipped) +
                   " unreadable value(s); they answer the default");
    }

    if ((rc = connection->Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
                                  &connection->upsert)) != SQLITE_OK ||
        (rc = connection->Prepare("DELETE FROM prefs WHERE key = ?1", &connection->remove)) != SQLITE_OK ||
        (rc = connection->Prepare("DELETE FROM prefs", &connection->removeAll)) != SQLITE_OK ||
        (rc = connection->Prepare("BEGIN IMMEDIATE", &connection->begin)) != SQLITE_OK ||
        (rc = connection->Prepare("COMMIT", &connection->commit)) != SQLITE_OK ||
        (rc = connection->Prepare("ROLLBACK", &connection->rollback)) != SQLITE_OK) {
        return Failure(file, db, rc, "cannot prepare its statements");
    }

    OpenResult result;
    result.status = OpenStatus::Opened;
    result.store.reset(new SqlitePrefsStore(file, std::move(connection), std::move(cache)));
    return result;
}

MemoryPrefsStore SqlitePrefsStore::ReadWhatCanBeRead(const std::filesystem::path& file) {
    MemoryPrefsStore values;
    int skipped = 0;
    int rc;
    {
        ReadOnlyConnection normal(file, false);
        rc = normal.rc == SQLITE_OK ? LoadRows(normal.db, values, skipped) : normal.rc;
    }
    // A locked file is being written by someone else: reading past the lock could see half a write.
    // Anything else (no -shm can be made, a -wal that cannot be read) still leaves the main file.
    if (values.Size() == 0 && rc != SQLITE_OK && !IsLockError(rc)) {
        ReadOnlyConnection immutable(file, true);
        if (immutable.rc == SQLITE_OK) LoadRows(immutable.db, values, skipped);
    }
    return values;
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file, std::unique_ptr<Connection> connection,
                                   MemoryPrefsStore cache)
    : file_(std::move(file)), connection_(std::move(connection)), cache_(std::move(cache)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (inTransaction_) CommitTransaction();
    // A last chance for changes whose write failed earlier (the disk may have space again).
    if (UnsavedCount() > 0 && !Flush("the changes not saved earlier")) {
        LogError("Prefs: " + std::to_string(UnsavedCount()) + " change(s) of this run are lost: '" +
                 file_.string() + "' could not take them");
    }
}

const PrefsValue* SqlitePrefsStore::Find(std::string_view key) const { return cache_.Find(key); }

namespace {

// An empty view may have a null data pointer, which SQLite would bind as NULL instead of "".
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* stmt, const PrefsValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        int rc = sqlite3_bind_int(stmt, 2, static_cast<int>(StoredType::Int));
        return rc != SQLITE_OK ? rc : sqlite3_bind_int64(stmt, 3, *number);
    }
    if (const float* number = std::get_if<float>(&value)) {
        int rc = sqlite3_bind_int(stmt, 2, static_cast<int>(StoredType::Float));
        return rc != SQLITE_OK ? rc : sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*number));
    }
    int rc = sqlite3_bind_int(stmt, 2, static_cast<int>(StoredType::String));
    return rc != SQLITE_OK ? rc : BindText(stmt, 3, std::get<std::string>(value));
}

std::string Quoted(std::string_view key) { return "'" + std::string(key) + "'"; }

}  // namespace

void SqlitePrefsStore::Record(std::string_view key, std::optional<PrefsValue> value) {
    auto found = unsaved_.find(key);
    if (found != unsaved_.end()) {
        found->second = std::move(value);
    } else {
        unsaved_.emplace(std::string(key), std::move(value));
    }
}

bool SqlitePrefsStore::Flush(const std::string& what) {
    if (UnsavedCount() == 0) return true;
    const uint64_t id = ++writes_;
    using Phase = WriteReport::Phase;
    if (observer_) observer_(WriteReport{Phase::Writing, id, unsavedDeleteAll_, unsaved_});
    Connection& c = *connection_;
    std::string error;
    bool ok = c.Run(c.begin, error);
    if (ok && unsavedDeleteAll_) ok = c.Run(c.removeAll, error);
    for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* stmt = value ? c.upsert : c.remove;
        int rc = BindText(stmt, 1, key);
        if (rc == SQLITE_OK && value) rc = BindValue(stmt, *value);
        if (rc != SQLITE_OK) {
            error = ErrorText(c.db, rc);
            sqlite3_clear_bindings(stmt);
            ok = false;
        } else {
            ok = c.Run(stmt, error);
        }
    }
    if (ok) ok = c.Run(c.commit, error);
    if (observer_) observer_(WriteReport{ok ? Phase::Committed : Phase::Failed, id, unsavedDeleteAll_, unsaved_});
    if (ok) {
        unsaved_.clear();
        unsavedDeleteAll_ = false;
        return true;
    }
    // SQLite ends some failed transactions itself (a full disk, an I/O error); a busy one stays open.
    if (!sqlite3_get_autocommit(c.db)) {
        std::string ignored;
        c.Run(c.rollback, ignored);
    }
    size_t waiting = UnsavedCount();
    LogError("Prefs: could not save " + what + " to '" + file_.string() + "': " + error + "; " +
             (waiting == 1 ? std::string("it is") : std::to_string(waiting) + " changes are") +
             " kept for this run and retried with the next write");
    return false;
}

void SqlitePrefsStore::Set(std::string_view key, PrefsValue value) {
    // The cache keeps the value even when the write fails, so the rest of this run sees it.
    cache_.Set(key, value);
    Record(key, std::move(value));
    if (!inTransaction_) Flush("key " + Quoted(key));
}

void SqlitePrefsStore::Delete(std::string_view key) {
    cache_.Delete(key);
    Record(key, std::nullopt);
    if (!inTransaction_) Flush("the deletion of key " + Quoted(key));
}

void SqlitePrefsStore::DeleteAll() {
    cache_.DeleteAll();
    unsaved_.clear();
    unsavedDeleteAll_ = true;
    if (!inTransaction_) Flush("the deletion of every key");
}

void SqlitePrefsStore::BeginTransaction() {
    if (inTransaction_) return;
    inTransaction_ = true;
    cache_.BeginTransaction();
    unsavedBeforeTransaction_ = unsaved_;
    unsavedDeleteAllBeforeTransaction_ = unsavedDeleteAll_;
}

bool SqlitePrefsStore::CommitTransaction() {
    if (!inTransaction_) return true;
    inTransaction_ = false;
    cache_.CommitTransaction();
    unsavedBeforeTransaction_.clear();
    std::string keys;
    size_t listed = 0;
    for (const auto& [key, value] : unsaved_) {
        if (listed++ == 4) {
            keys += ", ...";
            break;
        }
        keys += (keys.empty() ? "" : ", ") + Quoted(key);
    }
    return Flush(std::to_string(UnsavedCount()) + " change(s) that belong together (" + keys + ")");
}

void SqlitePrefsStore::RollbackTransaction() {
    if (!inTransaction_) return;
    inTransaction_ = false;
    cache_.RollbackTransaction();
    unsaved_ = std::move(unsavedBeforeTransaction_);
    unsavedBeforeTransaction_.clear();
    unsavedDeleteAll_ = unsavedDeleteAllBeforeTransaction_;
}

void SqlitePrefsStore::InjectWriteFaultForTesting(WriteFault fault) {
    sqlite3* db = connection_->db;
    if (fault == WriteFault::Clear) {
        sqlite3_exec(db, "PRAGMA query_only=OFF; PRAGMA max_page_count=1073741823", nullptr, nullptr, nullptr);
        return;
    }
    if (fault == WriteFault::ReadOnly) {
        sqlite3_exec(db, "PRAGMA query_only=ON", nullptr, nullptr, nullptr);
        return;
    }
    // Capping the file at its current size makes the next write that needs a page fail as full.
    Rows pages = QueryColumn(db, "PRAGMA page_count");
    if (pages.rc != SQLITE_OK || pages.values.empty()) return;
    std::string cap = "PRAGMA max_page_count=" + pages.values.front();
    sqlite3_exec(db, cap.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace engine
