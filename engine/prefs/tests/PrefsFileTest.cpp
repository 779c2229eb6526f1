// Values written to the file store come back identical after it is closed and opened again.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/tests/PrefsTestFolder.h"

namespace engine {
namespace {

class PrefsFileTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the store is closed while the log
    // capture and the folder still exist.
    void TearDown() override { Prefs::Use(nullptr); }

    // The explicit close matters: the argument of the second Use is evaluated before the call, so
    // without it the file would be opened while the old store was still in place.
    void Reopen() {
        Prefs::Use(nullptr);  // closes the file first
        Prefs::Use(Prefs::OpenFile(file_));
    }

    LogCapture log_;
    testing::PrefsTestFolder folder_;
    // Initialised from folder_, so it has to be declared after it.
    std::filesystem::path file_ = folder_.Path() / "prefs.db";
};

TEST_F(PrefsFileTest, FloatsAreBitExactAfterReopen) {
    using Limits = std::numeric_limits<float>;
    // Includes values that a detour through text or rounding would alter. 16777217.0f is 2^24 + 1,
    // which a float cannot hold, so the value tested is really 16777216.
    const std::vector<float> values = {
        0.0f, -0.0f, 0.1f, -1.0f / 3.0f, 16777217.0f, Limits::epsilon(),
        Limits::denorm_min(), -Limits::denorm_min(), std::bit_cast<float>(0x007fffffu),  // largest denormal
        Limits::min(), Limits::max(), Limits::lowest(), Limits::infinity(), -Limits::infinity(),
    };
    Prefs::Use(Prefs::OpenFile(file_));
    for (size_t i = 0; i < values.size(); ++i) Prefs::SetFloat("f" + std::to_string(i), values[i]);
    // Kept out of the list because a bit comparison would demand one particular NaN. SQLite turns
    // a bound NaN double into NULL, which makes this a case of its own.
    Prefs::SetFloat("nan", Limits::quiet_NaN());
    Reopen();

    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        float back = Prefs::GetFloat("f" + std::to_string(i), 42.0f);
        // Compares bits because == calls 0.0f and -0.0f equal, although they are 0x00000000 and
        // 0x80000000. A lost key would give 42, which is not in the list.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(values[i]));
    }
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
}

TEST_F(PrefsFileTest, AwkwardKeysAndValuesSurviveReopen) {
    // The length 10 keeps the bytes after the embedded NUL; without it the string would end after
    // three characters. The 20000-character text is larger than a 4096-byte database page, so it
    // has to spill over several.
    const std::vector<std::string> texts = {
        "",
        " ",
        "it's a \"quoted\" key",
        "semi;colon;",
        "'); DROP TABLE prefs; --",
        "SELECT * FROM prefs WHERE 1=1",
        "?1 :name @x $y",
        "Zürich → Ωmega 🚚",
        "line\nbreak\ttab",
        std::string("nul\0inside", 10),
        std::string(20000, 'k'),
    };
    Prefs::Use(Prefs::OpenFile(file_));
    // Each text is a key whose value is a different awkward text, so a mix-up of keys shows.
    for (size_t i = 0; i < texts.size(); ++i) Prefs::SetString(texts[i], texts[(i + 1) % texts.size()]);
    Reopen();

    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Prefs::HasKey(texts[i]));
        // The index wraps, so the last of the 11 texts, at index 10, has the text at index 0 as
        // its value.
        EXPECT_EQ(Prefs::GetString(texts[i], "missing"), texts[(i + 1) % texts.size()]);
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(PrefsFileTest, ChangesOfEveryKindSurviveReopen) {
    Prefs::Use(Prefs::OpenFile(file_));
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetInt("max", INT_MAX);
    // The same key changes type, so the second write has to replace the type along with the value.
    Prefs::SetInt("retyped", 7);
    Prefs::SetString("retyped", "seven");
    Prefs::SetInt("deleted", 1);
    Prefs::DeleteKey("deleted");
    Prefs::SetInt("overwritten", 1);
    Prefs::SetInt("overwritten", 2);
    Reopen();

    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    // Asking for the wrong type yields the caller's default and does not convert or fail.
    EXPECT_EQ(Prefs::GetInt("retyped", -1), -1);
    EXPECT_EQ(Prefs::GetString("retyped"), "seven");
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    EXPECT_EQ(Prefs::GetInt("overwritten"), 2);

    Prefs::DeleteAll();
    // Reopening shows that the deletion reached the file and not just the cache.
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("min"));
    EXPECT_FALSE(Prefs::HasKey("retyped"));
}

TEST_F(PrefsFileTest, CreatesMissingParentFolders) {
    auto nested = folder_.Path() / "profiles" / "player one" / "prefs.db";
    Prefs::Use(Prefs::OpenFile(nested));
    Prefs::SetInt("coins", 3);
    // No Use(nullptr) comes first here, so the file is opened again without the explicit close
    // that Reopen makes; the 3 must already be on disk.
    Prefs::Use(Prefs::OpenFile(nested));
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// A row written by something else with a tag or value it cannot hold answers the default; the rest
// of the store is kept.
TEST_F(PrefsFileTest, UnreadableRowsAreSkippedWithAWarning) {
    Prefs::Use(Prefs::OpenFile(file_));
    // Creates the prefs table that the raw inserts below need, and one good row that must survive
    // beside them.
    Prefs::SetInt("coins", 40);
    Prefs::Use(nullptr);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    // 9000000000 fits SQLite's 64-bit integer but exceeds INT_MAX, 2147483647, so it cannot be
    // returned as an int.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('unknown tag', 9, 1);"
                           "INSERT INTO prefs VALUES('int too big', 1, 9000000000);"
                           "INSERT INTO prefs VALUES('float as text', 2, 'x');"
                           "INSERT INTO prefs VALUES('string as number', 3, 5);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    Prefs::Use(Prefs::OpenFile(file_));
    // All four inserted rows are counted, while coins is not.
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "4 unreadable"));
    EXPECT_EQ(Prefs::GetInt("coins"), 40);
    EXPECT_FALSE(Prefs::HasKey("unknown tag"));
    EXPECT_EQ(Prefs::GetInt("int too big", -1), -1);
    EXPECT_EQ(Prefs::GetString("string as number", "default"), "default");

    Prefs::SetInt("unknown tag", 2);  // a set repairs the row
    // Drops the earlier warning, so what follows judges the reopening alone.
    log_.Clear();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("unknown tag"), 2);
    // One of the four bad rows was overwritten, which leaves three. Skipped rows remain in the
    // file and are reported at each open, as a warning and not an error.
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "3 unreadable"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine
