/*
 * Covers Main, the object reached through Main::Sington that holds the user record and answers
 * questions about levels. It is made on demand, stays alive across scene loads and is made again
 * after being destroyed. Most answers start from the user's nowlevel: the next level's key is
 * built from it, and that record's existence and unlock flag decide the result. The tests read
 * those decisions from return values, from log lines and from the keys written to a counting
 * store, so each clears the log or the writes just before the call it examines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/Main.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

class MainTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes(TypeRegistry::Global());
        RegisterCoreTypes(TypeRegistry::Global());
        UseShippedData();
    }
    TestWorld tw;
    std::shared_ptr<MemoryPrefsStore> backing = std::make_shared<MemoryPrefsStore>();
    CountingStore& store = UseCountingStore(backing);
};

TEST_F(MainTest, SingtonIsOneObjectThatSurvivesSceneLoads) {
    SceneManager::System().SetBuild(BuildSettings({"Cover", "Garage"}));
    SceneManager::LoadScene("Cover");
    // Lets Cover become active before Main is created. Main is then made while an ordinary scene
    // is loaded, and the change to Garage really tests that it survives.
    tw.Step();
    Main* main = Main::Sington();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject()->name, "Main");
    EXPECT_EQ(Main::Sington(), main);
    SceneManager::LoadScene("Garage");
    tw.Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Garage");
    Ref<Main> alive(main);
    EXPECT_TRUE(alive);
    EXPECT_EQ(Main::Sington(), main);
    EXPECT_EQ(FindObjectsOfType<Main>().size(), 1u);
    // The user record is the one object every caller changes.
    EXPECT_EQ(main->GetUserData(), Main::Sington()->GetUserData());
}

TEST_F(MainTest, ADestroyedMainIsMadeAgain) {
    Ref<Main> first(Main::Sington());
    Destroy(first->gameObject());
    // Destroy takes effect during the step; only after it does the Ref turn false and the next
    // Sington call make a new object.
    tw.Step();
    EXPECT_FALSE(first);
    EXPECT_NE(Main::Sington(), nullptr);
}

TEST_F(MainTest, LevelKeysAreTheNumberWithoutPadding) {
    EXPECT_EQ(Main::GetLevelDataKey(7), "level7");
    EXPECT_EQ(Main::GetLevelDataKey(10), "level10");
    // The shipped levels end at 40, so 41 gives a record without a key.
    EXPECT_TRUE(GameDataExtensions::IsNullOrEmpty(Main::Sington()->GetNowLevelData(41)));
    EXPECT_EQ(Main::Sington()->GetNowLevelData(7)->Key(), "level7");
}

TEST(MainRestart, AnUnlockedLevelSurvivesARestartItsTimeStillComesFromTheData) {
    // Lives outside the block below, so it keeps the stored settings when the first world and its
    // counting store are gone.
    auto backing = std::make_shared<MemoryPrefsStore>();
    float shippedTime = 0;
    std::string shippedTask;
    {
        TestWorld tw;
        UseShippedData();
        CountingStore& store = UseCountingStore(backing);
        Main::Sington()->SetNextLevelUnlock();
        // The run starts on level 1, so level 2 is unlocked. This flag is the only key written, so
        // the time and task compared after the restart cannot come from stored settings.
        EXPECT_EQ(store.writes, (std::vector<std::string>{"level2_isunlcok"}));
        shippedTime = Main::Sington()->GetNowLevelData(2)->Time;
        shippedTask = Main::Sington()->GetNowLevelData(2)->mission1;
    }
    TestWorld tw;  // a new run: new objects, the same stored settings
    UseCountingStore(backing);
    Main* main = Main::Sington();
    auto level = main->GetNowLevelData(2);
    EXPECT_TRUE(level->isunlcok);
    EXPECT_EQ(level->Time, shippedTime);
    EXPECT_EQ(level->mission1, shippedTask);
    EXPECT_FALSE(main->GetNowLevelData(3)->isunlcok);
}

TEST_F(MainTest, CareerQuestionsAndTheirLogLines) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool lastLevel;
        bool skipButton;
        // Compared with the whole log of both questions, not with one call. The skip line is cut
        // off after "Time: " because the value that follows may vary.
        std::vector<const char*> lines;     // logged while asking
        std::vector<const char*> notLines;  // must not be logged
    };
    // The button shows only while a next level exists and is still locked. From level 40 the next
    // key is level41, which has no record, so this counts as the last level and the button stays
    // hidden.
    const std::vector<Case> cases = {
        {"next level locked", [] { Main::Sington()->GetUserData()->nowlevel = 1; }, false, true,
         {"level2", "Can Show Skip Button : 1 --> True -> Time: "}, {"Next Level unlocked", " Last Level"}},
        {"next level unlocked",
         [] {
             Main::Sington()->GetUserData()->nowlevel = 1;
             Main::Sington()->SetNextLevelUnlock();
         },
         false, false, {"level2", "Next Level unlocked", "Can Show Skip Button : 1 --> False -> Time: "}, {}},
        {"last level", [] { Main::Sington()->GetUserData()->nowlevel = 40; }, true, false,
         {"Null Item Of Target Key:level41", " Last Level", "Can Show Skip Button : 40 --> False -> Time: "},
         {"Next Level unlocked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the unlock left by an earlier case. It does not reset the user record Main
        // already holds in memory, which is why every case sets nowlevel itself.
        Prefs::DeleteAll();
        c.arrange();
        // Comes after arrange, because SetNextLevelUnlock writes log lines of its own that must
        // not count as answers.
        tw.log().Clear();
        EXPECT_EQ(Main::Sington()->IsLastLevel(), c.lastLevel);
        EXPECT_EQ(Main::Sington()->CanShowSkipLevelButton(), c.skipButton);
        for (const char* line : c.lines) EXPECT_TRUE(tw.log().Contains(line)) << line;
        for (const char* line : c.notLines) EXPECT_FALSE(tw.log().Contains(line)) << line;
    }
}

TEST_F(MainTest, TheLastLevelUnlocksNothing) {
    Main::Sington()->GetUserData()->nowlevel = 40;
    // Setting nowlevel to 40 was itself a write, so the list is emptied before the call under
    // test.
    store.writes.clear();
    tw.log().Clear();
    Main::Sington()->SetNextLevelUnlock();
    EXPECT_TRUE(store.writes.empty());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, " Last Level"));
}

TEST_F(MainTest, FreeRideNeverOffersTheSkipButtonAndSaysNothing) {
    Prefs::SetInt("IsFreeMode", 1);
    // Creates Main and loads the user record now, so that anything logged on the way is cleared
    // and the empty log speaks for the button question alone.
    Main::Sington()->GetUserData();
    tw.log().Clear();
    EXPECT_FALSE(Main::Sington()->CanShowSkipLevelButton());
    EXPECT_TRUE(tw.log().Entries().empty());
}

TEST_F(MainTest, KeysBySchemaForTheMapAndGarageScreens) {
    EXPECT_EQ(Main::Sington()->GetKeysBySchema("SceneData"), (std::vector<std::string>{"scene1", "scene2"}));
    EXPECT_EQ(Main::Sington()->GetKeysBySchema("Car").size(), 8u);
}

}  // namespace
