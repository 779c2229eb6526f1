// Changes that belong together (a level result, a purchase) are stored all together or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/prefs/tests/PrefsTestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What another reader of the file sees right now: the integer at the key, or -1 when absent.
int OnDisk(const fs::path& file, const char* key) {
    // A second, read-only connection sees committed data only, which tells what is on disk apart
    // from what Prefs holds in this run. A file that can't be opened gives -1 as well.
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
        // SQLITE_STATIC makes SQLite use the text in place, so the key must stay valid until the
        // statement is finalized.
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

class PrefsTransactionTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Use(Prefs::OpenFile(file_)); }
    void TearDown() override { Prefs::Use(nullptr); }

    // The old store is dropped first; in a single call OpenFile would run as an argument while
    // that store was still installed.
    void Reopen() {
        Prefs::Use(nullptr);
        Prefs::Use(Prefs::OpenFile(file_));
    }

    LogCapture log_;
    testing::PrefsTestFolder folder_;
    // Built from folder_, so it must be declared after it.
    fs::path file_ = folder_ / "prefs.db";
};

TEST_F(PrefsTransactionTest, NestedScopesJoinAndTheOutermostStoresAllAtOnce) {
    Prefs::SetInt("money", 100);
    {
        PrefsTransaction win;
        Prefs::SetInt("money", 700);
        {
            PrefsTransaction unlock;  // e.g. the next level, stored as part of the win
            Prefs::SetInt("level2.unlocked", 1);
        }
        EXPECT_EQ(OnDisk(file_, "level2.unlocked"), -1) << "the inner scope committed on its own";
        Prefs::SetInt("level1.stars", 3);
        EXPECT_EQ(Prefs::GetInt("money"), 700);  // this run sees its changes at once
        EXPECT_EQ(OnDisk(file_, "money"), 100);
    }
    EXPECT_EQ(OnDisk(file_, "money"), 700);
    EXPECT_EQ(OnDisk(file_, "level2.unlocked"), 1);
    EXPECT_EQ(OnDisk(file_, "level1.stars"), 3);

    Prefs::SetInt("money", 650);  // outside a scope a set is on disk when it returns
    EXPECT_EQ(OnDisk(file_, "money"), 650);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// Unwinding ends the inner scope before the outer one, and the group must stay undone through
// both. Money goes from 100 to 40, is deleted, and has to come back as 100.
TEST_F(PrefsTransactionTest, AnErrorInsideAScopeRollsBackTheWholeGroup) {
    Prefs::SetInt("money", 100);
    try {
        PrefsTransaction purchase;
        Prefs::SetInt("money", 40);
        {
            PrefsTransaction inner;
            Prefs::SetInt("car3.owned", 1);
            Prefs::DeleteKey("money");
            throw std::runtime_error("the purchase failed half way");
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Prefs::GetInt("money"), 100);
    EXPECT_FALSE(Prefs::HasKey("car3.owned"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "none of them were kept"));
    // Reading after a reopen shows that the file agrees with what the run held in memory.
    Reopen();
    EXPECT_EQ(Prefs::GetInt("money"), 100);
    EXPECT_FALSE(Prefs::HasKey("car3.owned"));
}

TEST_F(PrefsTransactionTest, AFailedWriteStoresNothingAndIsRetriedWhenSpaceReturns) {
    Prefs::SetInt("money", 100);
    // The store from SetUp gives way to one opened by its concrete type, which the fault switch
    // and UnsavedCount need.
    Prefs::Use(nullptr);
    auto opened = SqlitePrefsStore::Open(file_);
    ASSERT_NE(opened.store, nullptr) << opened.problem;
    // The raw pointer is taken before the move and is valid only while Prefs holds this store, so
    // it can't be used after Reopen below.
    SqlitePrefsStore* store = opened.store.get();
    Prefs::Use(std::move(opened.store));

    store->InjectWriteFaultForTesting(SqlitePrefsStore::WriteFault::DiskFull);
    {
        PrefsTransaction win;
        Prefs::SetInt("money", 700);
        Prefs::SetString("level1.replay", std::string(200000, 'r'));  // needs pages the disk lacks
    }
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "'money'"));
    EXPECT_EQ(OnDisk(file_, "money"), 100);  // neither half of the win is on disk
    EXPECT_EQ(Prefs::GetInt("money"), 700);  // but this run keeps it
    // The two keys of the scope, money and level1.replay, wait in memory.
    EXPECT_EQ(store->UnsavedCount(), 2u);

    store->InjectWriteFaultForTesting(SqlitePrefsStore::WriteFault::Clear);
    Prefs::SetInt("settings.music", 1);  // the next write takes the waiting ones along
    EXPECT_EQ(store->UnsavedCount(), 0u);
    EXPECT_EQ(OnDisk(file_, "money"), 700);
    Reopen();
    EXPECT_EQ(Prefs::GetString("level1.replay").size(), 200000u);
}

// A kill at any moment leaves either the whole group on disk or none of it.
TEST_F(PrefsTransactionTest, AKillInsideAScopeLeavesNoneOfItAndAfterItAll) {
    struct Case {
        const char* name;
        bool killInsideScope;
        int money;
        int stars;
    };
    for (const Case& c :
         {Case{"killed inside the scope", true, 100, -1}, Case{"killed after it", false, 700, 3}}) {
        SCOPED_TRACE(c.name);
        // Clears what the previous round left, so level1.stars is absent again before the second
        // case.
        Prefs::DeleteAll();
        Prefs::SetInt("money", 100);
        // Closed before the fork because an SQLite connection must not be carried into a child
        // process.
        Prefs::Use(nullptr);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            SetConsoleLogging(false);
            Prefs::Use(Prefs::OpenFile(file_));
            {
                PrefsTransaction win;
                Prefs::SetInt("money", 700);
                Prefs::SetInt("level1.stars", 3);
                // SIGKILL can't be caught and runs no destructors, so the scope never ends and the
                // file must keep 100 and no stars.
                if (c.killInsideScope) raise(SIGKILL);
            }
            // The second case dies here, with the scope ended but the store not closed, so 700 and
            // 3 must already be on disk.
            raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that ended in another way, such as by an early error, would prove nothing about
        // the kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        Prefs::Use(Prefs::OpenFile(file_));
        EXPECT_EQ(Prefs::GetInt("money"), c.money);
        EXPECT_EQ(Prefs::GetInt("level1.stars", -1), c.stars);
    }
}

TEST(PrefsTransactionMemory, TheInMemoryStoreRollsBackToo) {
    LogCapture log;
    Prefs::Use(Prefs::InMemory());
    Prefs::SetInt("money", 5);
    try {
        PrefsTransaction reward;
        // DeleteAll is undone along with the later set: money is 5 again and gift is gone.
        Prefs::DeleteAll();
        Prefs::SetInt("gift", 1);
        throw std::runtime_error("no");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Prefs::GetInt("money"), 5);
    EXPECT_FALSE(Prefs::HasKey("gift"));
    {
        PrefsTransaction reward;
        Prefs::SetInt("gift", 1);
    }
    EXPECT_EQ(Prefs::GetInt("gift"), 1);
    Prefs::Use(nullptr);
}

}  // namespace
}  // namespace engine
