#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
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

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_finalize(removeAll);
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

OpenResult Failure(sqlite3* db, int rc, std::string_view what) {
    OpenResult result;
    result.status = IsLockError(rc) ? OpenStatus::InUse : OpenStatus::Unusable;
    result.problem = std::string(what) + ": " + ErrorText(db, rc);
    return result;
}

OpenResult Unusable(std::string problem) {
    OpenResult result;
    result.status = OpenStatus::Unusable;
    result.problem = std::move(problem);
    return result;
}

// Checks the one table this store owns: nothing when it is usable, the failure otherwise. Sets
// `missing` when the file holds no table at all (a new or empty file).
std::optional<OpenResult> CheckSchema(sqlite3* db, bool& missing) {
    Rows tables = QueryColumn(db,
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (tables.rc != SQLITE_OK) return Failure(db, tables.rc, "cannot read its schema");
    bool hasPrefs = false;
    for (const auto& name : tables.values) hasPrefs = hasPrefs || name == "prefs";
    if (!hasPrefs) {
        if (!tables.values.empty()) return Unusable("it holds other tables and no prefs table");
        missing = true;
        return std::nullopt;
    }

    Statement info(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (info.PrepareResult() != SQLITE_OK) return Failure(db, info.PrepareResult(), "cannot read its table");
    std::vector<std::pair<std::string, int>> columns;
    int rc;
    while ((rc = sqlite3_step(info.Get())) == SQLITE_ROW) {
        columns.emplace_back(ColumnString(info.Get(), 0), sqlite3_column_int(info.Get(), 1));
    }
    if (rc != SQLITE_DONE) return Failure(db, rc, "cannot read its table");
    const std::vector<std::pair<std::string, int>> expected{{"key", 1}, {"type", 0}, {"value", 0}};
    if (columns != expected) return Unusable("its prefs table has the wrong columns");
    return std::nullopt;
}

}  // namespace

SqlitePrefsStore::OpenResult SqlitePrefsStore::Open(const std::filesystem::path& file) {
    if (LooksLikeSomethingElse(file)) return Unusable("it is not an SQLite database");
    auto connection = std::make_unique<Connection>();
    int rc = sqlite3_open_v2(file.c_str(), &connection->db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3* db = connection->db;
    if (rc != SQLITE_OK) return Failure(db, rc, "cannot open it");
    // Another copy of the game may briefly hold the lock; wait a little before calling it in use.
    sqlite3_busy_timeout(db, 1000);

    // quick_check is also the first read, so a file that is not a database fails here.
    Rows check = QueryColumn(db, "PRAGMA quick_check");
    if (check.rc != SQLITE_OK) return Failure(db, check.rc, "it cannot be read");
    if (check.values.empty() || check.values.front() != "ok") {
        return Unusable("it fails its integrity check: " + (check.values.empty() ? "" : check.values.front()));
    }

    bool missing = false;
    if (auto failure = CheckSchema(db, missing)) return std::move(*failure);

    // Only now change the file: a foreign or damaged one must be left byte for byte as it was.
    bool readOnly = sqlite3_db_readonly(db, "main") == 1;
    if (readOnly) {
        if (missing) return Unusable("it is read-only and has no prefs table");
        LogWarning("Prefs: '" + file.string() + "' is read-only; changes will last only for this run");
    } else {
        Rows mode = QueryColumn(db, "PRAGMA journal_mode=WAL");
        if (mode.rc != SQLITE_OK) return Failure(db, mode.rc, "cannot set its journal mode");
        if (mode.values.empty() || mode.values.front() != "wal") {
            LogWarning("Prefs: '" + file.string() + "' cannot use a write-ahead log; writes will be slower");
        }
    }
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Failure(db, rc, "cannot make its writes synchronous");
    }
    if (missing && (rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Failure(db, rc, "cannot create its table");
    }

    MemoryPrefsStore cache;
    {
        Statement rows(db, "SELECT key, type, value FROM prefs");
        if (rows.PrepareResult() != SQLITE_OK) return Failure(db, rows.PrepareResult(), "cannot read it");
        int skipped = 0;
        while ((rc = sqlite3_step(rows.Get())) == SQLITE_ROW) {
            if (auto value = DecodeRow(rows.Get())) {
                cache.Set(ColumnString(rows.Get(), 0), std::move(*value));
            } else {
                ++skipped;
            }
        }
        if (rc != SQLITE_DONE) return Failure(db, rc, "cannot read it");
        // A stray row is not worth discarding the whole store over; the next set of its key fixes it.
        if (skipped > 0) {
            LogWarning("Prefs: '" + file.string() + "' has " + std::to_string(skipped) +
                       " unreadable value(s); they answer the default");
        }
    }

    if ((rc = connection->Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
                                  &connection->upsert)) != SQLITE_OK ||
        (rc = connection->Prepare("DELETE FROM prefs WHERE key = ?1", &connection->remove)) != SQLITE_OK ||
        (rc = connection->Prepare("DELETE FROM prefs", &connection->removeAll)) != SQLITE_OK) {
        return Failure(db, rc, "cannot prepare its statements");
    }

    OpenResult result;
    result.status = OpenStatus::Opened;
    result.store.reset(new SqlitePrefsStore(file, std::move(connection), std::move(cache)));
    return result;
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file, std::unique_ptr<Connection> connection,
                                   MemoryPrefsStore cache)
    : file_(std::move(file)), connection_(std::move(connection)), cache_(std::move(cache)) {}

SqlitePrefsStore::~SqlitePrefsStore() = default;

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

}  // namespace

void SqlitePrefsStore::Set(std::string_view key, PrefsValue value) {
    sqlite3_stmt* stmt = connection_->upsert;
    std::string error;
    int rc = BindText(stmt, 1, key);
    if (rc == SQLITE_OK) rc = BindValue(stmt, value);
    if (rc != SQLITE_OK) {
        error = ErrorText(connection_->db, rc);
        sqlite3_clear_bindings(stmt);
    }
    if (rc != SQLITE_OK || !connection_->Run(stmt, error)) {
        LogError("Prefs: could not save key '" + std::string(key) + "' to '" + file_.string() + "': " + error);
    }
    // Kept even when the write failed, so the rest of this run sees what the game set.
    cache_.Set(key, std::move(value));
}

void SqlitePrefsStore::Delete(std::string_view key) {
    sqlite3_stmt* stmt = connection_->remove;
    std::string error;
    int rc = BindText(stmt, 1, key);
    if (rc != SQLITE_OK) error = ErrorText(connection_->db, rc);
    if (rc != SQLITE_OK || !connection_->Run(stmt, error)) {
        LogError("Prefs: could not delete key '" + std::string(key) + "' from '" + file_.string() + "': " + error);
    }
    cache_.Delete(key);
}

void SqlitePrefsStore::DeleteAll() {
    std::string error;
    if (!connection_->Run(connection_->removeAll, error)) {
        LogError("Prefs: could not delete every key from '" + file_.string() + "': " + error);
    }
    cache_.DeleteAll();
}

void SqlitePrefsStore::InjectWriteFaultForTesting(WriteFault fault) {
    sqlite3* db = connection_->db;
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
