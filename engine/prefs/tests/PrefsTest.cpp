/*
 * Runs one set of checks on stored settings against two stores, one in memory and one in a file,
 * so both have to behave alike. Each parameterised test opens its own store, installs it behind
 * the static Prefs calls before the body and removes it afterwards. The last test has no fixture,
 * so it resets the current store itself.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/tests/PrefsTestFolder.h"

namespace engine {
namespace {

struct Backend {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const std::filesystem::path& folder)> open;
};

// Names the backend in test names instead of dumping the struct's bytes.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

const Backend kBackends[] = {
    {"InMemory", [](const std::filesystem::path&) { return Prefs::InMemory(); }},
    {"File", [](const std::filesystem::path& folder) { return Prefs::OpenFile(folder / "prefs.db"); }},
};

class PrefsBackendTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { Prefs::Use(GetParam().open(folder_.Path())); }
    // The store is dropped before the errors are counted, so one logged while it closes fails the
    // test too. This also checks that calls such as deleting a missing key log no error.
    void TearDown() override {
        Prefs::Use(nullptr);
        EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    }

    LogCapture log_;
    testing::PrefsTestFolder folder_;
};

TEST_P(PrefsBackendTest, EachKeyAnswersOnlyItsOwnType) {
    Prefs::SetInt("coins", 1250);
    Prefs::SetFloat("volume", 0.35f);
    Prefs::SetString("garage", "city bus");

    struct Expect {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults are -7, -1.5 and "none": any other answer came from a value of the wrong type.
    const std::vector<Expect> cases = {
        {"coins", 1250, -1.5f, "none"},
        {"volume", -7, 0.35f, "none"},
        {"garage", -7, -1.5f, "city bus"},
        {"never set", -7, -1.5f, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Prefs::GetInt(c.key, -7), c.asInt);
        // The floats are compared exactly, so the file store has to give back 0.35f with no
        // rounding.
        EXPECT_EQ(Prefs::GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(Prefs::GetString(c.key, "none"), c.asString);
    }
    EXPECT_EQ(Prefs::GetInt("never set"), 0);
    EXPECT_EQ(Prefs::GetFloat("never set"), 0.0f);
    EXPECT_EQ(Prefs::GetString("never set"), "");
}

// A key holds one value of one type: once "harbour" replaces 3, GetInt finds no integer and
// answers its default of -1.
TEST_P(PrefsBackendTest, SetOfAnotherTypeReplacesTheValue) {
    Prefs::SetInt("level", 3);
    Prefs::SetString("level", "harbour");
    EXPECT_EQ(Prefs::GetInt("level", -1), -1);
    EXPECT_EQ(Prefs::GetString("level"), "harbour");

    Prefs::SetFloat("level", 2.5f);
    EXPECT_EQ(Prefs::GetString("level", "gone"), "gone");
    EXPECT_EQ(Prefs::GetFloat("level"), 2.5f);

    Prefs::SetInt("level", 4);
    EXPECT_EQ(Prefs::GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetInt("level"), 4);
}

TEST_P(PrefsBackendTest, HasDeleteAndDeleteAll) {
    EXPECT_FALSE(Prefs::HasKey("coins"));
    Prefs::SetInt("coins", 0);  // a stored zero is still a key
    Prefs::SetString("name", "");
    Prefs::SetFloat("speed", 1.0f);
    EXPECT_TRUE(Prefs::HasKey("coins"));
    EXPECT_TRUE(Prefs::HasKey("name"));

    Prefs::DeleteKey("coins");
    Prefs::DeleteKey("not there");
    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_EQ(Prefs::GetInt("coins", 9), 9);
    EXPECT_TRUE(Prefs::HasKey("name"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("name"));
    EXPECT_FALSE(Prefs::HasKey("speed"));

    // The store stays usable after being emptied, and Save is accepted by the in-memory store as
    // well.
    Prefs::SetInt("coins", 5);
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsBackendTest, ::testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Prefs, StoreIsInMemoryWhenNoneWasSet) {
    Prefs::Use(nullptr);
    Prefs::SetInt("coins", 12);
    EXPECT_EQ(Prefs::GetInt("coins"), 12);
    // Dropping the store loses the 12, so the next call starts from an empty one.
    Prefs::Use(nullptr);
    EXPECT_FALSE(Prefs::HasKey("coins"));
}

}  // namespace
}  // namespace engine
