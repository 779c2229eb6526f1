// A settings file that cannot be used must never stop the game or lose the old bytes, and only a
// file that is truly corrupt is ever moved aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/prefs/tests/FaultyVfs.h"
#include "engine/prefs/tests/PrefsTestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// The fixed seed gives the same bytes on each run, so a failure can be repeated. The cast keeps
// the low 8 bits of each generated number.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Returns void because the ASSERT macros need it. A failed one leaves only this helper; the
// calling test carries on.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Every file in the folder whose name marks it as moved aside.
std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Companion files match too, so a database moved together with its -wal counts as two
        // entries.
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

// TearDown closes the store even when an ASSERT ends a test early, while the folder and the log
// capture are still alive.
class PrefsRecoveryTest : public ::testing::Test {
protected:
    void TearDown() override { Prefs::Use(nullptr); }

    LogCapture log_;
    testing::PrefsTestFolder folder_;
    fs::path file_ = folder_.Path() / "prefs.db";
};

// make must leave the damaged file on disk with no store open on it, because the test reads the
// bytes and then opens the file itself.
struct CorruptCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

// The two cases differ in depth: the first file is no database at all, while the second keeps a
// valid first page and shows its damage only once the table is read.
const std::vector<CorruptCase> kCorruptCases = {
    {"random bytes with a stray log",
     [](const fs::path& file) {
         WriteBytes(file, RandomBytes(8192, 1));
         WriteBytes(file.string() + "-wal", RandomBytes(4096, 2));
     }},
    {"damaged page",
     [](const fs::path& file) {
         Prefs::Use(Prefs::OpenFile(file));
         // 300 values of 100 bytes are about 30000 bytes, so the table spreads over several
         // 4096-byte pages.
         for (int i = 0; i < 300; ++i) Prefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
         // Closing first lets SQLite finish with the file before its bytes are read and replaced.
         Prefs::Use(nullptr);
         std::string bytes = ReadBytes(file);
         // More than 12288 bytes means that page 2 lies wholly inside the file and the replacement
         // below keeps its size.
         ASSERT_GT(bytes.size(), 3 * 4096u);
         bytes.replace(4096, 4096, RandomBytes(4096, 3));  // page 2: the table's first b-tree page
         WriteBytes(file, bytes);
     }},
};

TEST_F(PrefsRecoveryTest, CorruptFileIsMovedAsideAndReplaced) {
    for (const auto& c : kCorruptCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, otherwise files moved aside by the previous case
        // would be counted again.
        fs::remove_all(folder_.Path());
        fs::create_directories(folder_.Path());
        c.make(file_);
        std::map<std::string, std::string> before;  // companion suffix -> bytes
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (fs::exists(file_.string() + suffix)) before[suffix] = ReadBytes(file_.string() + suffix);
        }
        // Drops whatever make logged, so the error count below covers only the opening under test.
        log_.Clear();

        Prefs::Use(Prefs::OpenFile(file_));

        auto aside = MovedAside(folder_.Path());
        // Each file present before must have been moved, and nothing else: a database with a stray
        // log gives two entries.
        ASSERT_EQ(aside.size(), before.size());
        std::sort(aside.begin(), aside.end());  // the file itself sorts before its -wal
        const fs::path& moved = aside.front();
        for (const auto& [suffix, bytes] : before) {
            // A companion must keep the moved file's full name plus its suffix, since SQLite finds
            // a log by the name of its database.
            EXPECT_EQ(ReadBytes(moved.string() + suffix), bytes) << "suffix '" << suffix << "'";
        }
        EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
        // The closing quote ends the match at the original name, so a longer path that merely
        // begins with it does not count.
        EXPECT_TRUE(log_.Contains(LogLevel::Error, file_.string() + "'"));
        EXPECT_TRUE(log_.Contains(LogLevel::Error, moved.string()));

        // The fresh store is empty, keeps what is set, and opens cleanly next time.
        EXPECT_FALSE(Prefs::HasKey("key1"));
        Prefs::SetInt("coins", 10);
        Prefs::Use(nullptr);
        log_.Clear();
        Prefs::Use(Prefs::OpenFile(file_));
        EXPECT_EQ(Prefs::GetInt("coins"), 10);
        EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
        Prefs::Use(nullptr);
    }
}

// A good save on a device in trouble, or a database that is not ours: every byte stays where it
// is, the run plays on in memory from what could be read and says plainly that nothing is saved.
struct KeptCase {
    const char* name;
    std::function<void(const fs::path& file)> make;  // leaves a store; a good one holds coins 12345
    testing::VfsFault fault;
    bool readable;  // the run starts with the stored coins
};

// Runs before the test installs its fault, so these writes succeed, and closes the store so that
// the file is complete when its bytes are recorded.
void MakeGoodStore(const fs::path& file) {
    Prefs::Use(Prefs::OpenFile(file));
    Prefs::SetInt("coins", 12345);
    Prefs::SetString("garage", "city bus");
    Prefs::Use(nullptr);
}

// The last field follows from the fault: ReadOnly and DiskFull let reads through, so the coins are
// found, while CantOpen and ReadError block them. With garbage read once, a second read gets the
// true bytes. The two foreign databases need no fault, as their content is the trouble.
const std::vector<KeptCase> kKeptCases = {
    {"database of another program",
     [](const fs::path& file) { RunSql(file, "CREATE TABLE garage(vehicle TEXT); INSERT INTO garage VALUES('bus');"); },
     testing::VfsFault::None, false},
    {"prefs table of another shape",
     [](const fs::path& file) { RunSql(file, "CREATE TABLE prefs(name TEXT, amount REAL); INSERT INTO prefs VALUES('a', 1);"); },
     testing::VfsFault::None, false},
    {"cannot open", MakeGoodStore, testing::VfsFault::CantOpen, false},
    {"read-only folder", MakeGoodStore, testing::VfsFault::ReadOnly, true},
    {"I/O error on every read", MakeGoodStore, testing::VfsFault::ReadError, false},
    {"disk full", MakeGoodStore, testing::VfsFault::DiskFull, true},
    {"garbage read once", MakeGoodStore, testing::VfsFault::GarbleFirstReads, true},
};

TEST_F(PrefsRecoveryTest, TroubleThatIsNotCorruptionLeavesTheFileInPlace) {
    for (const auto& c : kKeptCases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_.Path());
        fs::create_directories(folder_.Path());
        c.make(file_);
        const std::string before = ReadBytes(file_);
        log_.Clear();
        {
            // Must exist before the store is opened, since a connection keeps the file layer it
            // was opened with.
            testing::FaultyVfs vfs(c.fault);
            Prefs::Use(Prefs::OpenFile(file_));
            EXPECT_EQ(Prefs::GetInt("coins"), c.readable ? 12345 : 0);
            Prefs::SetInt("coins", 1);  // kept for this run only
            EXPECT_EQ(Prefs::GetInt("coins"), 1);
            EXPECT_GE(log_.Count(LogLevel::Error), 1u);
            // Either wording passes: the general one for the run or the one for the key just set.
            EXPECT_TRUE(log_.Contains(LogLevel::Error, "progress is not being saved") ||
                        log_.Contains(LogLevel::Error, "could not save key 'coins'"));
            // The connection has to be closed before vfs is destroyed at the end of this block.
            Prefs::Use(nullptr);
        }
        EXPECT_TRUE(MovedAside(folder_.Path()).empty());
        // In the garbage case writes would go through, yet the 1 set above must not reach the
        // file. Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary
        // content.
        EXPECT_TRUE(ReadBytes(file_) == before) << "the file was changed";

        // Without a fault nothing has passed: the file still belongs to something else and would
        // be refused again.
        if (c.fault == testing::VfsFault::None) continue;
        log_.Clear();
        Prefs::Use(Prefs::OpenFile(file_));  // the trouble is over: the save is all there
        // The stored 12345 is back and not the 1, which lived only in the earlier run's memory.
        EXPECT_EQ(Prefs::GetInt("coins"), 12345);
        EXPECT_EQ(Prefs::GetString("garage"), "city bus");
        EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
        Prefs::Use(nullptr);
    }
}

TEST_F(PrefsRecoveryTest, TwoFailuresWithinASecondKeepBothCopies) {
    WriteBytes(file_, "first");
    Prefs::Use(Prefs::OpenFile(file_));
    // Closes the fresh store that took the place of the first file, so the path can be overwritten
    // with new bad content.
    Prefs::Use(nullptr);
    WriteBytes(file_, "second");
    Prefs::Use(Prefs::OpenFile(file_));

    std::vector<std::string> contents;
    for (const auto& path : MovedAside(folder_.Path())) contents.push_back(ReadBytes(path));
    // Directory order is unspecified, so the contents are sorted before comparing. Had both copies
    // been given the same name, one of them would be missing here.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PrefsRecoveryTest, NoUsablePathFallsBackToMemory) {
    // A regular file stands where a parent folder is needed, so neither the folder nor the
    // database can be created.
    WriteBytes(folder_.Path() / "blocker", "a file where a folder should be");
    auto store = Prefs::OpenFile(folder_.Path() / "blocker" / "prefs.db");
    // OpenFile hands out a working store even when the path is hopeless.
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "in memory"));

    Prefs::Use(std::move(store));
    Prefs::SetInt("coins", 4);
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
}

// A lock held by another copy of the game is not damage: the file must stay where it is.
TEST_F(PrefsRecoveryTest, FileLockedByAnotherProcessIsLeftInPlace) {
    Prefs::Use(Prefs::OpenFile(file_));
    Prefs::SetInt("coins", 77);
    Prefs::Use(nullptr);

    sqlite3* holder = nullptr;
    // A second connection in the same process is enough, because SQLite applies its locks between
    // connections as well as between processes.
    ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
    // The locking mode keeps the lock for as long as the connection lives. In write-ahead mode
    // BEGIN EXCLUSIVE alone would still let others read.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    Prefs::Use(Prefs::OpenFile(file_));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "in use"));
    EXPECT_TRUE(MovedAside(folder_.Path()).empty());
    // The lock blocks reading too, so this run starts without the stored 77.
    EXPECT_FALSE(Prefs::HasKey("coins"));
    Prefs::SetInt("coins", 1);  // lands in memory only
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    // With exclusive locking mode the COMMIT alone does not release the file; closing the
    // connection does.
    sqlite3_close(holder);

    Prefs::Use(Prefs::OpenFile(file_));
    EXPECT_EQ(Prefs::GetInt("coins"), 77);
}

TEST_F(PrefsRecoveryTest, FailedWriteIsLoggedAndKeptForThisRun) {
    using Fault = SqlitePrefsStore::WriteFault;
    for (Fault fault : {Fault::ReadOnly, Fault::DiskFull}) {
        SCOPED_TRACE(fault == Fault::ReadOnly ? "read-only" : "disk full");
        // Removes the file of the previous round, so that 'before' and the layout can only come
        // from this one.
        fs::remove(file_);
        log_.Clear();
        {
            // Opens the store directly instead of through Prefs, because the write fault can only
            // be set on the store itself.
            auto opened = SqlitePrefsStore::Open(file_);
            ASSERT_NE(opened.store, nullptr) << opened.problem;
            SqlitePrefsStore& store = *opened.store;
            // Committed before the fault is set, so it must still be there after reopening.
            store.Set("before", 1);
            store.InjectWriteFaultForTesting(fault);

            // Large enough to need new pages, which is what a full disk refuses.
            const std::string layout(200000, 'L');
            EXPECT_NO_THROW(store.Set("garage.layout", layout));
            EXPECT_TRUE(log_.Contains(LogLevel::Error, "'garage.layout'"));
            // Find answers from the cache, which takes the new value even though the write failed.
            ASSERT_NE(store.Find("garage.layout"), nullptr);
            EXPECT_EQ(std::get<std::string>(*store.Find("garage.layout")), layout);
        }
        auto reopened = SqlitePrefsStore::Open(file_);
        ASSERT_NE(reopened.store, nullptr) << reopened.problem;
        EXPECT_NE(reopened.store->Find("before"), nullptr);
        // The store was closed with the fault still in place, so the 200000 bytes never had a
        // successful write to travel with.
        EXPECT_EQ(reopened.store->Find("garage.layout"), nullptr);
    }
}

TEST_F(PrefsRecoveryTest, FailedDeletesAreLoggedAndKeptForThisRun) {
    auto opened = SqlitePrefsStore::Open(file_);
    ASSERT_NE(opened.store, nullptr) << opened.problem;
    opened.store->Set("a", 1);
    opened.store->Set("b", 2);
    opened.store->InjectWriteFaultForTesting(SqlitePrefsStore::WriteFault::ReadOnly);

    // The row cannot be removed from the file, but this run must already see the key as gone.
    opened.store->Delete("a");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "'a'"));
    EXPECT_EQ(opened.store->Find("a"), nullptr);
    opened.store->DeleteAll();
    // One error for each failed deletion; the two sets before the fault logged none.
    EXPECT_EQ(log_.Count(LogLevel::Error), 2u);
    EXPECT_EQ(opened.store->Find("b"), nullptr);
}

}  // namespace
}  // namespace engine
