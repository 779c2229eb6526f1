/*
 * Runs the record types over a small data text and checks how their fields combine shipped values
 * with stored settings. A fetch takes the shipped value, lets a usable stored one override it, and
 * an assignment that changes the field goes straight to the store under the record's key, an
 * underscore and the field's name. The fixture puts a counting store under Prefs, so a test can
 * compare the exact list of keys written. Settings have to be stored before the fetch that should
 * see them, since a record already fetched does not follow later changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/LevelData.h"
#include "core/records/UserData.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

class GameDataRecordTest : public ::testing::Test {
protected:
    // UseData also turns initDataFlag off; with it on, the first lookup would read the shipped
    // data.
    void SetUp() override { UseData(kFixtureData); }
    template <class T>
    std::shared_ptr<T> Fetch(const std::string& key) {
        // Drops the bool result on purpose: callers here ask for keys the fixture has and use the
        // record directly.
        std::shared_ptr<T> record;
        GameDataExtensions::TryGetCustom<T>(key, record);
        return record;
    }
    TestWorld tw;
    std::shared_ptr<MemoryPrefsStore> backing = std::make_shared<MemoryPrefsStore>();
    // Prefs owns the counting store and this is only a reference to it, valid as long as Prefs
    // keeps that store. It is declared after backing because its initializer uses it.
    CountingStore& store = UseCountingStore(backing);
};

TEST_F(GameDataRecordTest, SettersWriteOnlyChangesAndWriteThemAtOnce) {
    struct Case {
        const char* name;
        std::function<void(UserData&)> change;
        std::vector<std::string> writes;
    };
    const std::vector<Case> cases = {
        {"same integer", [](UserData& u) { u.money = 100; }, {}},
        {"new integer", [](UserData& u) { u.money = 150; }, {"UserData_money"}},
        {"added integer", [](UserData& u) { u.money += 25; }, {"UserData_money"}},
        {"same real", [](UserData& u) { u.gameOil = 50.0f; }, {}},
        {"new real", [](UserData& u) { u.gameOil = 49.5f; }, {"UserData_gameOil"}},
        {"same text", [](UserData& u) { u.nowcar = "car1"; }, {}},
        {"new text", [](UserData& u) { u.nowcar = "car2"; }, {"UserData_nowcar"}},
        {"two changes", [](UserData& u) { u.money = 1; u.nowlevel = 2; }, {"UserData_money", "UserData_nowlevel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case stored, so money is the shipped 100 again and "same
        // integer" really assigns an equal value. The list of writes is emptied before the fetch,
        // which means the fetch itself must not write either.
        Prefs::DeleteAll();
        store.writes.clear();
        auto user = Fetch<UserData>("UserData");
        c.change(*user);
        EXPECT_EQ(store.writes, c.writes);
    }
    Prefs::DeleteAll();
    Fetch<UserData>("UserData")->money = 150;
    EXPECT_EQ(Prefs::GetInt("UserData_money"), 150);
    EXPECT_EQ(Fetch<UserData>("UserData")->money, 150);
}

// A stored value may be anything a player's file holds; adding or taking away never wraps round.
TEST_F(GameDataRecordTest, WholeNumberFieldsStopAtTheirLimitsBothWays) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int stored;
        bool add;
        int delta;
        int expected;
    };
    // Subtracting kMin is the hard case, because its negation does not fit an int. 0 - kMin is
    // 2147483648, one too many, and stops at kMax; -1 - kMin is exactly 2147483647 and needs no
    // stop; 1 - kMin is over by two. kMax - 10 + 10 and kMin + 10 - 10 land on the limits without
    // passing them.
    const std::vector<Case> cases = {
        {kMax, true, 500, kMax},       {kMin, true, -1, kMin},     {kMax - 10, true, 10, kMax},
        {kMin, false, 500, kMin},      {kMax, false, -1, kMax},    {0, false, kMin, kMax},
        {-1, false, kMin, kMax},       {1, false, kMin, kMax},     {kMin + 10, false, 10, kMin},
        {100, false, 30, 70},          {100, true, -130, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.add ? " + " : " - ") + std::to_string(c.delta));
        Prefs::SetInt("UserData_money", c.stored);
        auto user = Fetch<UserData>("UserData");
        if (c.add) user->money += c.delta;
        else user->money -= c.delta;
        EXPECT_EQ(user->money, c.expected);
        // Where the result equals the starting value, as in kMax + 500, the setting stored above
        // is already the expected one, so this holds with or without a write.
        EXPECT_EQ(Prefs::GetInt("UserData_money"), c.expected);
    }
}

TEST_F(GameDataRecordTest, StoredFlagsReadTrueOnlyForOne) {
    struct Case {
        int stored;
        bool unlocked;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        Prefs::SetInt("level3_isunlcok", c.stored);
        EXPECT_EQ(Fetch<LevelData>("level3")->isunlcok, c.unlocked) << c.stored;
    }
    auto level = Fetch<LevelData>("level3");
    // The loop ended with -1 stored, which reads as false, so this is a real change and gets
    // written, as 1.
    level->isunlcok = true;
    EXPECT_EQ(Prefs::GetInt("level3_isunlcok"), 1);
}

TEST_F(GameDataRecordTest, TwoObjectsOfOneKeyMeetOnlyThroughStoredSettings) {
    auto first = Fetch<Car>("car1");
    auto second = Fetch<Car>("car1");
    first->nowLevel = 3;
    // second was fetched before the change and keeps its 0; only the new fetch on the next line
    // picks up the stored 3.
    EXPECT_EQ(second->nowLevel, 0);
    EXPECT_EQ(Fetch<Car>("car1")->nowLevel, 3);
    EXPECT_NE(first->nowpaint.get(), second->nowpaint.get());  // every reference is its own object too
}

TEST_F(GameDataRecordTest, ReferencesCompareByIdentity) {
    auto car = Fetch<Car>("car1");
    store.writes.clear();
    // Assigning the very object the field already holds is no change, so nothing is written.
    car->nowpaint = car->nowpaint.get();
    EXPECT_TRUE(store.writes.empty());
    car->nowpaint = Fetch<Item>("car1_Paint1");  // same key, another object: written again
    EXPECT_EQ(store.writes, (std::vector<std::string>{"car1_nowpaint"}));
    EXPECT_EQ(Prefs::GetString("car1_nowpaint"), "car1_Paint1");
}

TEST_F(GameDataRecordTest, StoredReferencesApplyOnlyWhenTheyNameARecordOfTheFieldsSchema) {
    struct Case {
        const char* name;
        const char* field;
        const char* stored;  // null: nothing stored
        const char* expectedKey;
        bool logged;
    };
    // The fixture ships car1_Paint1 for nowpaint and an empty nowwheel. A stored key that names a
    // Car (car1) or nothing at all (car9_Paint1) is passed over with a warning, and the shipped
    // paint stays. An empty reference with nothing stored stays null without a warning.
    const std::vector<Case> cases = {
        {"stored equals shipped", "car1_nowpaint", "car1_Paint1", "car1_Paint1", false},
        {"stored differs", "car1_nowpaint", "car1_Paint2", "car1_Paint2", false},
        {"stored names another schema", "car1_nowpaint", "car1", "car1_Paint1", true},
        {"stored names no record", "car1_nowpaint", "car9_Paint1", "car1_Paint1", true},
        {"shipped empty, stored valid", "car1_nowwheel", "car1_Wheel1", "car1_Wheel1", false},
        {"shipped empty, nothing stored", "car1_nowwheel", nullptr, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        // Without this, a warning from an earlier case would still be found and the cases
        // expecting none would fail.
        tw.log().Clear();
        if (c.stored) Prefs::SetString(c.field, c.stored);
        auto car = Fetch<Car>("car1");
        // Any field name other than car1_nowpaint ends up at nowwheel, so a case for a third field
        // needs its own branch here.
        const RecordReference<Item>& field = std::string(c.field) == "car1_nowpaint" ? car->nowpaint : car->nowwheel;
        EXPECT_EQ(field ? field->Key() : std::string(), c.expectedKey);
        EXPECT_EQ(tw.log().Contains(LogLevel::Warning, "names no Item record"), c.logged);
    }
}

TEST_F(GameDataRecordTest, ReferencedRecordsCarryTheirOwnStoredValues) {
    Prefs::SetInt("car1_Paint2_isunlcok", 1);
    Prefs::SetString("car1_nowpaint", "car1_Paint2");
    auto car = Fetch<Car>("car1");
    EXPECT_TRUE(car->nowpaint->isunlcok);
    // The reference and the list entry are both built from car1_Paint2, and both must show its
    // stored flag.
    EXPECT_TRUE(car->paint_list[1]->isunlcok);
    EXPECT_EQ(car->unlockType->Key(), "Coin");
}

TEST_F(GameDataRecordTest, ListsKeepTheirOrderAndAStoredListOverridesThem) {
    auto car = Fetch<Car>("car1");
    EXPECT_EQ(GameDataExtensions::GetKeysList(car->paint_list.items()),
              (std::vector<std::string>{"car1_Paint1", "car1_Paint2"}));
    EXPECT_TRUE(car->borad_list.empty());
    // A stored list is its keys joined by commas. car1 is a Car, so it is dropped with a warning,
    // and the other two keep the stored order rather than the shipped one.
    Prefs::SetString("car1_paint_list", "car1_Paint2,car1,car1_Paint1");
    car = Fetch<Car>("car1");
    EXPECT_EQ(GameDataExtensions::GetKeysList(car->paint_list.items()),
              (std::vector<std::string>{"car1_Paint2", "car1_Paint1"}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "The stored list car1_paint_list names no Item record \"car1\""));
    // Writes the list as it is held now, so the dropped car1 disappears from the stored text too.
    car->paint_list.StoreKeys();
    EXPECT_EQ(Prefs::GetString("car1_paint_list"), "car1_Paint2,car1_Paint1");
}

TEST_F(GameDataRecordTest, ColoursComeInStepsOf255) {
    auto paint = Fetch<Item>("car1_Paint1");
    Color c = paint->paintcolor;
    // 0.5 * 255 is 127.5 and goes up to 128, while 0.2 * 255 is exactly 51.
    EXPECT_FLOAT_EQ(c.r, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 51 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);  // starts opaque black, only r and g were given
    // Two hex digits per channel with alpha last: FF gives g = 255 / 255 and 80 gives a = 128 /
    // 255.
    Prefs::SetString("car1_Paint1_paintcolor", "#00FF0080");
    c = Fetch<Item>("car1_Paint1")->paintcolor;
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
}

TEST_F(GameDataRecordTest, AValueOfTheWrongTypeIsLoggedAndLeavesZero) {
    auto level = Fetch<LevelData>("level2");
    struct Case {
        const char* logLine;
        bool zero;
    };
    // The log lines matter as much as the zeros: 4294967296 is 2 to the power 32, and cutting it
    // to 32 bits would also give 0, only silently. The zero checks are evaluated while this table
    // is built, so level has to be fetched first.
    const std::vector<Case> cases = {
        {"gde_data: level2.Time: expected a number, found \"abc\"", level->Time == 0.0f},
        {"gde_data: level2.hp: expected a 32-bit integer, found 4294967296", level->hp == 0},
        {"gde_data: level2.mission1: expected a text, found 7", level->mission1.get().empty()},
        {"gde_data: level2.isunlcok: expected true or false, found 1", level->isunlcok == false},
        {"gde_data: level2.weather: expected a 32-bit integer, found 2.5", level->weather == 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, c.logLine)) << c.logLine;
        EXPECT_TRUE(c.zero) << c.logLine;
    }
    // The good fields of the same entry still load.
    EXPECT_EQ(level->money, 12);
    EXPECT_EQ(level->showName, "Level 2");
}

TEST_F(GameDataRecordTest, AKeylessRecordNeitherReadsNorWritesStoredSettings) {
    Prefs::SetInt("_money", 999);  // what every missing record would otherwise share
    std::shared_ptr<UserData> missing;
    // The call returns false yet still fills in a record without a key, which is why missing can
    // be dereferenced below.
    EXPECT_FALSE(GameDataExtensions::TryGetCustom<UserData>("nobody", missing));
    EXPECT_EQ(missing->money, 0);
    store.writes.clear();
    missing->money = 5;
    EXPECT_EQ(missing->money, 5);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "A UserData record without a key keeps money in memory only"));
    // With no data entry behind it, the record still starts with 180 in this field, not 0.
    EXPECT_FLOAT_EQ(missing->oilUseTime, 180.0f);
}

}  // namespace
