/*
 * Reads the real game data and checks it as a whole: first that keys and schemas match the key
 * list, then that the values form a sensible career. Records are fetched through
 * GameDataExtensions, singly by key or as a list per type. The list checks compare neighbours, so
 * they rely on the lists coming back in career order. Most rules are relations between values, not
 * fixed numbers, which leaves room to retune prices and times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/ItemKeys.h"
#include "core/records/LevelData.h"
#include "core/records/SceneData.h"
#include "core/records/UserData.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// The shipped resources/gde_data.json: every key the game builds, and values a player finds fair.
class ShippedDataTest : public ::testing::Test {
protected:
    // The world member already exists here, since the fixture is constructed before SetUp is
    // called.
    void SetUp() override { UseShippedData(); }
    template <class T>
    std::shared_ptr<T> Fetch(const std::string& key) {
        // A missing record fails the test but still yields a default one, so callers can
        // dereference the result and go on to report further problems.
        auto record = GameDataExtensions::TryGetCustom<T>(key);
        EXPECT_NE(record, nullptr) << key;
        return record ? record : std::make_shared<T>();
    }
    TestWorld tw;
};

TEST_F(ShippedDataTest, HoldsEveryKeyOfTheKeyListUnderItsSchemaAndNothingElse) {
    const Json& records = GameDataExtensions::GetDataDictionary();
    // Equal counts together with the lookup of each listed key leave no room for an extra record,
    // provided that the key list has no duplicates.
    EXPECT_EQ(records.size(), ItemKeys::all.size());
    for (const auto& [schema, key] : ItemKeys::all)
        EXPECT_EQ(kits::GDEDataManager::SchemaOf(key), schema) << key;
    // Every record builds without a single complaint about its values or references.
    for (const auto& [schema, key] : ItemKeys::all) {
        std::string k(key);
        // The schema name picks the record type to build. A new schema in the key list needs its
        // own line here, as it would otherwise pass without being built.
        if (schema == "Car") Fetch<Car>(k);
        if (schema == "LevelData") Fetch<LevelData>(k);
        if (schema == "SceneData") Fetch<SceneData>(k);
        if (schema == "UserData") Fetch<UserData>(k);
    }
    // Counts everything logged by the fetches above, which also catches a record that was returned
    // but complained about one of its fields.
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning), 0u);
}

TEST_F(ShippedDataTest, LevelsAreListedInCareerOrder) {
    std::vector<std::string> keys = GameDataExtensions::GetKeysList<LevelData>();
    // Stops the test on a wrong count, because the loop below indexes up to keys[39].
    ASSERT_EQ(keys.size(), 40u);
    // Plain text sorting would put "level10" at keys[1], straight after "level1"; here it must be
    // at keys[9].
    for (int n = 1; n <= 40; ++n) EXPECT_EQ(keys[n - 1], "level" + std::to_string(n));  // "level10" after "level9"
}

TEST_F(ShippedDataTest, ANewPlayerOwnsTheFirstCarItsFirstItemsLevelOneAndMapOne) {
    auto user = Fetch<UserData>("UserData");
    EXPECT_EQ(user->nowcar, "car1");
    EXPECT_EQ(user->nowScene, "scene1");
    EXPECT_EQ(user->nowlevel, 1);
    // Compared with the player's own maximum, so the limits can be changed without touching this
    // test.
    EXPECT_EQ(user->gamePP, user->maxPP);
    EXPECT_EQ(user->gameOil, user->MaxOil);
    EXPECT_GT(user->ppAddTime, 0.0f);
    EXPECT_GT(user->oilAddTime, 0.0f);

    auto levels = GameDataExtensions::GetDataList<LevelData>();
    // Comparing two booleans checks both directions at once: level1 must be open and the others
    // must be locked.
    for (auto& level : levels) EXPECT_EQ(level->isunlcok, level->Key() == "level1") << level->Key();
    EXPECT_TRUE(Fetch<SceneData>("scene1")->isunlcok);
    EXPECT_FALSE(Fetch<SceneData>("scene2")->isunlcok);
    EXPECT_GT(Fetch<SceneData>("scene2")->money, 0);

    auto cars = GameDataExtensions::GetDataList<Car>();
    for (auto& car : cars) {
        SCOPED_TRACE(car->Key());
        EXPECT_EQ(car->isunlcok, car->Key() == "car1");
        EXPECT_FALSE(GameDataExtensions::IsNullOrEmpty(car->unlockType.get()));
        // The three lists follow one price ladder: five items, the first open and free, the rest
        // locked. Since the ladder starts at 0 and rises strictly, no locked item can be free.
        for (const RecordList<Item>* items : {&car->paint_list, &car->wheel_list, &car->borad_list}) {
            // An assertion, because the code below reads indexes 0 to 4.
            ASSERT_EQ(items->size(), 5u);
            EXPECT_TRUE((*items)[0]->isunlcok);
            EXPECT_EQ((*items)[0]->money, 0);
            for (size_t i = 1; i < 5; ++i) {
                EXPECT_FALSE((*items)[i]->isunlcok);
                EXPECT_GT((*items)[i]->money, (*items)[i - 1]->money);
            }
        }
        // The fitted parts are matched by key to the first, already open entries, so a new car
        // never wears something the player has yet to buy.
        EXPECT_EQ(car->nowpaint->Key(), car->paint_list[0]->Key());
        EXPECT_EQ(car->nowwheel->Key(), car->wheel_list[0]->Key());
    }
    EXPECT_EQ(cars[0]->money, 0);
}

TEST_F(ShippedDataTest, PricesTimesAndRewardsRiseTogether) {
    auto cars = GameDataExtensions::GetDataList<Car>();
    for (size_t i = 1; i < cars.size(); ++i) {
        EXPECT_GT(cars[i]->money, cars[i - 1]->money);
        EXPECT_GT(cars[i]->speed, cars[i - 1]->speed);
        // The only comparison here that allows equal neighbours; price and speed must rise
        // strictly.
        EXPECT_GE(cars[i]->upDateMoney, cars[i - 1]->upDateMoney);
    }
    auto levels = GameDataExtensions::GetDataList<LevelData>();
    // Starts at 0 because the checks inside a single level apply to the first one too; only the
    // comparison with an earlier level is skipped for it.
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& l = *levels[i];
        SCOPED_TRACE(l.Key());
        EXPECT_GT(l.mission1bouns, l.mission1exBouns);  // the first time pays more
        EXPECT_GT(l.mission2bouns, l.mission2exBouns);
        EXPECT_GT(l.mission3bouns, l.mission3exBouns);
        for (const RecordField<std::string>* task : {&l.mission1, &l.mission2, &l.mission3})
            EXPECT_FALSE(task->get().empty());
        if (i > 0) {
            // A later level is longer and pays more for every star, first time and again.
            const LevelData& before = *levels[i - 1];
            EXPECT_GT(l.Time, before.Time);
            EXPECT_GT(l.money, before.money);
            EXPECT_GT(l.exmoney, before.exmoney);
            // Pairs each bonus with the same bonus one level earlier. The pointers lead into
            // records that the levels list keeps alive for the whole loop.
            const std::vector<std::pair<const RecordField<int>*, const RecordField<int>*>> bonuses = {
                {&l.mission1bouns, &before.mission1bouns},     {&l.mission2bouns, &before.mission2bouns},
                {&l.mission3bouns, &before.mission3bouns},     {&l.mission1exBouns, &before.mission1exBouns},
                {&l.mission2exBouns, &before.mission2exBouns}, {&l.mission3exBouns, &before.mission3exBouns}};
            for (const auto& [now, earlier] : bonuses) EXPECT_GT(now->get(), earlier->get());
        }
    }
}

}  // namespace
