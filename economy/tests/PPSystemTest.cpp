/*
 * Checks that the stamina timer starts from the user record, writes each spend through to Prefs,
 * and is rebuilt from that record after a scene change. The fixture registers the types, then
 * loads a small user record of 3 out of 10 points. The tests reach the timer through
 * PPSystem::Instance() and compare its count with the record and the stored value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/CoreTypes.h"
#include "core/Main.h"
#include "core/tests/GameDataTestSupport.h"
#include "economy/EconomyTypes.h"
#include "economy/timers/PPSystem.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr const char* kStaminaData = R"({
  "UserData": { "_gdeSchema": "UserData", "gamePP": 3, "maxPP": 10, "ppAddTime": 360 }
})";

class PPSystemTest : public ::testing::Test {
protected:
    // Later tests read the shipped data again.
    void TearDown() override { UseShippedData(); }
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterCoreTypes(engine::TypeRegistry::Global());
        RegisterEconomyTypes(engine::TypeRegistry::Global());
        UseData(kStaminaData);
    }
    engine::TestWorld tw;
    std::shared_ptr<engine::MemoryPrefsStore> backing = std::make_shared<engine::MemoryPrefsStore>();
    // Built from backing, so it must stay declared below it: members are initialized in
    // declaration order.
    CountingStore& store = UseCountingStore(backing);
};

TEST_F(PPSystemTest, TheSceneTimerStartsFromTheUserRecord) {
    PPSystem* stamina = PPSystem::Instance();
    ASSERT_NE(stamina, nullptr);
    EXPECT_EQ(stamina->gameObject()->name, "PPSystem");
    EXPECT_EQ(PPSystem::Instance(), stamina);
    EXPECT_EQ(stamina->nowPP, 3);
    EXPECT_EQ(stamina->maxPP, 10);
    EXPECT_FLOAT_EQ(stamina->onePPAddTime, 360.0f);
}

TEST_F(PPSystemTest, SpendingWritesThroughAndNeverBelowZero) {
    PPSystem* stamina = PPSystem::Instance();
    EXPECT_TRUE(stamina->UsePP(1));
    EXPECT_EQ(Main::Sington()->GetUserData()->gamePP.get(), 2);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_gamePP"), 2);
    // Two points are left, so asking for five is refused as a whole; nothing is taken from the
    // record or the store.
    EXPECT_FALSE(stamina->UsePP(5));
    EXPECT_EQ(stamina->nowPP, 2);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_gamePP"), 2);
}

TEST_F(PPSystemTest, EachSceneMakesItsOwnTimer) {
    engine::SceneManager::System().SetBuild(engine::BuildSettings({"Garage", "SceneSelect"}));
    engine::SceneManager::LoadScene("Garage");
    tw.Step();
    // A Ref, because the raw pointer would dangle after the scene change; the Ref turns false
    // instead.
    engine::Ref<PPSystem> first(PPSystem::Instance());
    first->UsePP(1);
    engine::SceneManager::LoadScene("SceneSelect");
    tw.Step(2);
    EXPECT_FALSE(first);
    PPSystem* second = PPSystem::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->nowPP, 2);  // read back from the record the first one wrote
}

}  // namespace
