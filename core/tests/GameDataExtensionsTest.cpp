/*
 * Checks the lookups of GameDataExtensions against the shipped game data: keys by schema, an
 * element's place in a list, fetches by key and the shape of a missing record. The data state is
 * static and outlasts a single test, so SetUp marks it for a fresh read and the first lookup
 * performs that read. The last test does without the fixture because it needs a world over an
 * empty folder, and it resets the shared state before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/LevelData.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

class GameDataExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { UseShippedData(); }
    TestWorld tw;
};

TEST_F(GameDataExtensionsTest, KeysBySchemaInDataOrder) {
    EXPECT_EQ(GameDataExtensions::GetKeysList<Car>(),
              (std::vector<std::string>{"car1", "car2", "car3", "car4", "car5", "car6", "car7", "car8"}));
    EXPECT_TRUE(GameDataExtensions::GetKeysList("NoSuchSchema").empty());
}

TEST_F(GameDataExtensionsTest, GetElementIndexSkipsMissingElementsWithAnError) {
    // The keyless entry still takes up a place: level3 is expected at 2, not 1, and the single
    // error names list[1].
    std::vector<std::shared_ptr<LevelData>> list = {
        GameDataExtensions::TryGetCustom<LevelData>("level1"),
        std::make_shared<LevelData>(),  // keyless
        GameDataExtensions::TryGetCustom<LevelData>("level3"),
    };
    tw.log().Clear();
    EXPECT_EQ(GameDataExtensions::GetElementIndex(list, "level3"), 2);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Error : list[1] is null!"));

    tw.log().Clear();
    EXPECT_EQ(GameDataExtensions::GetElementIndex(list, "level1"), 0);
    EXPECT_EQ(GameDataExtensions::GetElementIndex(list, "level9"), -1);
    EXPECT_EQ(GameDataExtensions::GetElementIndex(list, std::shared_ptr<LevelData>()), -1);
    EXPECT_EQ(GameDataExtensions::GetElementIndex(list, ""), -1);
    // Either the null element or the empty key above may have logged this line; the check does not
    // tell which.
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Data Key is null"));
}

TEST_F(GameDataExtensionsTest, FetchesBuildFreshObjectsListLookupsBuildNothing) {
    auto first = GameDataExtensions::GetDataList<LevelData>();
    auto second = GameDataExtensions::GetDataList<LevelData>();
    ASSERT_EQ(first.size(), 40u);
    ASSERT_EQ(second.size(), 40u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->Key(), second[i]->Key());
        EXPECT_NE(first[i], second[i]);
    }
    // Searching a list hands back the list's own object, compared here by pointer. level1 is at
    // index 0, so level7 is at 6.
    EXPECT_EQ(GameDataExtensions::TryGetCustom<LevelData>(first, "level7"), first[6]);
    std::shared_ptr<LevelData> found;
    EXPECT_FALSE(GameDataExtensions::TryGetCustom<LevelData>(first, "level41", found));
    EXPECT_EQ(found, nullptr);
    // Keys without a record of the type are left out of a list.
    EXPECT_EQ(GameDataExtensions::GetDataList<LevelData>(std::vector<std::string>{"level2", "car1", "level99"}).size(),
              1u);
}

TEST_F(GameDataExtensionsTest, MissingRecordsAreNullOrEmpty) {
    EXPECT_TRUE(GameDataExtensions::IsNullOrEmpty(std::shared_ptr<LevelData>()));
    EXPECT_EQ(GameDataExtensions::TryGetCustom<LevelData>("level41"), nullptr);
    std::shared_ptr<LevelData> keyless;
    EXPECT_FALSE(GameDataExtensions::TryGetCustom<LevelData>("level41", keyless));
    EXPECT_TRUE(GameDataExtensions::IsNullOrEmpty(keyless));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "no LevelData record with the key \"level41\""));
    EXPECT_FALSE(GameDataExtensions::IsNullOrEmpty(GameDataExtensions::TryGetCustom<LevelData>("level40")));
    EXPECT_FALSE(GameDataExtensions::ExistKey("level41"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Null Item Of Target Key:level41"));
}

TEST(GameDataExtensionsInit, AFailedStartIsLoggedOnceAndEveryRecordComesBackKeyless) {
    engine::testing::TempFolder empty("core-no-data");
    TestWorld tw(empty.Path());
    // This only clears the data and sets the flag. The read itself happens in ExistKey below,
    // against the empty folder, and fails there.
    UseShippedData();
    EXPECT_FALSE(GameDataExtensions::ExistKey("UserData"));
    EXPECT_TRUE(GameDataExtensions::IsNullOrEmpty(GameDataExtensions::TryGetCustom<LevelData>("level1")));
    // Two lookups have run by now. A single entry shows that the second one did not try to start
    // the data again.
    std::vector<LogEntry> starts;
    for (const LogEntry& e : tw.log().Entries())
        if (e.message == "Error initializing!") starts.push_back(e);
    EXPECT_EQ(starts.size(), 1u);
    UseShippedData();  // leave the real data for the tests that follow
}

}  // namespace
