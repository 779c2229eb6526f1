/*
 * Checks how GDEDataManager sorts a small JSON text into records, builds them and refuses bad
 * input, and how GDEStoredValues converts flags, colours and key lists. The manager's state is
 * static, so its tests share a fixture that loads the same text before each test and clears it
 * afterwards. The stored-value tests need no records; each makes its own TestWorld and mixes
 * direct Prefs calls with the class under test, to see or set the raw stored form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "kits/gamedata/GDEDataManager.h"
#include "kits/gamedata/GDEStoredValues.h"

using namespace engine;
using kits::GDEDataManager;
using kits::GDEStoredValues;

namespace {

// The smallest record type the runtime can build: remembers what it was given.
struct Probe {
    static std::string_view SchemaName() { return "Probe"; }
    void LoadFromDict(const std::string& k, const Json& entry) {
        key = k;
        // Counts the members of the entry with "_gdeSchema" included, so level1 gives 2.
        size = entry.size();
    }
    std::string key;
    size_t size = 0;
};

// Holds valid records of two schemas next to entries that must not become records: a schema
// description, a number, an object without a schema and the meta data. "other" stands between the
// Probe records, so the key test checks filtering and order together. The tests compare whole key
// lists, so an entry added here may need adding there.
constexpr const char* kData = R"({
  "_gdeSchema_Probe": { "_gdeSchema": "_gdeSchema_Probe", "n": "int" },
  "level1": { "_gdeSchema": "Probe", "n": 1 },
  "level2": { "_gdeSchema": "Probe" },
  "other": { "_gdeSchema": "Other" },
  "level9": { "_gdeSchema": "Probe" },
  "level10": { "_gdeSchema": "Probe" },
  "broken": 5,
  "noSchema": { "n": 3 },
  "gde_meta_data": { "version": 1 }
})";

class GDEDataManagerTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes the test framework skip the test body, so no test runs on
    // missing records.
    void SetUp() override { ASSERT_TRUE(GDEDataManager::InitFromText(kData)); }
    void TearDown() override { GDEDataManager::Clear(); }
    // As a member it exists before SetUp runs, so its log also holds the lines written while kData
    // is loaded.
    TestWorld tw;
};

TEST_F(GDEDataManagerTest, KeysOfASchemaKeepTheFileOrder) {
    // A sorted map would put "level10" before "level2".
    EXPECT_EQ(GDEDataManager::KeysOfSchema("Probe"), (std::vector<std::string>{"level1", "level2", "level9", "level10"}));
    EXPECT_EQ(GDEDataManager::KeysOfSchema("Other"), (std::vector<std::string>{"other"}));
    // An unknown schema gives an empty list, not a failure.
    EXPECT_TRUE(GDEDataManager::KeysOfSchema("Nothing").empty());
}

TEST_F(GDEDataManagerTest, SchemaDescriptionsMetaDataAndBadEntriesAreNotRecords) {
    const Json& records = GDEDataManager::DataDictionary();
    std::vector<std::string> keys;
    for (auto it = records.begin(); it != records.end(); ++it) keys.push_back(it.key());
    // Nine entries go in and five come out, still in file order.
    EXPECT_EQ(keys, (std::vector<std::string>{"level1", "level2", "other", "level9", "level10"}));
    // Both lines come from the load in SetUp; nothing in this test body writes them.
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "the entry broken is not an object"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "the entry noSchema names no schema"));
}

TEST_F(GDEDataManagerTest, BuildsOnlyRecordsOfTheAskedSchema) {
    std::shared_ptr<Probe> probe;
    EXPECT_TRUE(GDEDataManager::TryGetCustom("level1", probe));
    EXPECT_EQ(probe->key, "level1");
    EXPECT_EQ(probe->size, 2u);

    struct Case {
        const char* key;
        const char* logLine;
    };
    // The first key has no entry at all, the second has one of another schema; each must fail with
    // its own message.
    for (const Case& c : {Case{"level99", "no Probe record with the key \"level99\""},
                          Case{"other", "the record \"other\" is a Other, not a Probe"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(GDEDataManager::TryGetCustom(c.key, probe));
        // `probe` still holds level1's record from the call above. The empty key shows that a
        // failed call leaves neither that old data nor a null pointer.
        ASSERT_NE(probe, nullptr);
        EXPECT_TRUE(probe->key.empty());
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, c.logLine));
    }
}

TEST_F(GDEDataManagerTest, FailedInitLeavesNoRecords) {
    // The fixture has already loaded kData, so the empty key list below shows that a failed load
    // also drops the earlier records.
    EXPECT_FALSE(GDEDataManager::InitFromText("{ not json"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "is not valid JSON"));
    EXPECT_FALSE(GDEDataManager::isInitialised());
    EXPECT_TRUE(GDEDataManager::KeysOfSchema("Probe").empty());
    // Valid JSON, but an array at the top where an object of entries is needed.
    EXPECT_FALSE(GDEDataManager::InitFromText("[1, 2]"));
    // Well-formed, but a number past every range: refused, not thrown.
    EXPECT_FALSE(GDEDataManager::InitFromText(R"({ "car1": { "_gdeSchema": "Car", "price": 7e777 } })"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "is not readable JSON"));
    EXPECT_FALSE(GDEDataManager::Init("no/such/data"));
    EXPECT_FALSE(GDEDataManager::Init("gde_data", true));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "enciphered data is not supported"));
}

TEST(GDEStoredValues, FlagsReadTrueOnlyForExactlyOne) {
    TestWorld tw;
    struct Case {
        int stored;
        bool expected;
    };
    // The default is true throughout, so each false must come from the stored number.
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        Prefs::SetInt("flag", c.stored);
        EXPECT_EQ(GDEStoredValues::GetBool("flag", true), c.expected) << c.stored;
    }
    Prefs::SetFloat("flag", 1.0f);  // another type under the key: the default stands
    // Asking with both defaults proves that the answer is the default and not something read from
    // the float.
    EXPECT_TRUE(GDEStoredValues::GetBool("flag", true));
    EXPECT_FALSE(GDEStoredValues::GetBool("flag", false));
}

TEST(GDEStoredValues, ColoursComeBackInStepsOf255) {
    TestWorld tw;
    Color shipped(0.5f, 0.1f, 1.0f, 0.25f);
    // Nothing is stored, so this shows the rounding of the default itself: 0.5 * 255 = 127.5 gives
    // 128, 0.1 * 255 = 25.5 gives 26, and 0.25 * 255 = 63.75 gives 64.
    Color read = GDEStoredValues::GetColor("nothingStored", shipped);
    EXPECT_FLOAT_EQ(read.r, 128 / 255.0f);
    EXPECT_FLOAT_EQ(read.g, 26 / 255.0f);
    EXPECT_FLOAT_EQ(read.b, 1.0f);
    EXPECT_FLOAT_EQ(read.a, 64 / 255.0f);

    GDEStoredValues::SetColor("tint", Color(1, 0, 0, 0.5f));
    // Reads the raw text to fix the stored format: alpha 0.5 becomes 128, which is 80 in hex.
    EXPECT_EQ(Prefs::GetString("tint"), "#FF000080");
    EXPECT_FLOAT_EQ(GDEStoredValues::GetColor("tint", shipped).a, 128 / 255.0f);

    // Too short to be a colour, so the default comes back, with its red rounded to 128/255.
    Prefs::SetString("tint", "#XYZ");
    EXPECT_FLOAT_EQ(GDEStoredValues::GetColor("tint", shipped).r, 128 / 255.0f);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "the stored value tint is not a colour"));
}

TEST(GDEStoredValues, KeyListsRoundTrip) {
    TestWorld tw;
    // Before the first write there is no list at all, which differs from the stored empty list
    // checked at the end.
    EXPECT_FALSE(GDEStoredValues::GetStringList("list"));
    GDEStoredValues::SetStringList("list", {"a", "b"});
    EXPECT_EQ(*GDEStoredValues::GetStringList("list"), (std::vector<std::string>{"a", "b"}));
    GDEStoredValues::SetStringList("list", {});
    EXPECT_TRUE(GDEStoredValues::GetStringList("list")->empty());
}

}  // namespace
