/*
 * These tests drive TimeManager and TimeFreezer inside a TestWorld and read the outcome from the
 * global Time::timeScale, the lock count and the log. Locks are taken and released by direct
 * calls, while a released or overwritten scale comes back in a later frame. The number of
 * tw.Step() calls between a call and its check is therefore part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/TimeFreezer.h"
#include "core/TimeManager.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

class TimeManagerTest : public ::testing::Test {
protected:
    // The registry is global, so tests sharing a process register the same types repeatedly. The
    // world member already exists when this runs.
    void SetUp() override {
        RegisterEngineTypes(TypeRegistry::Global());
        RegisterCoreTypes(TypeRegistry::Global());
    }
    TestWorld tw;
};

// SetScale reaches Time::timeScale without a step, and using the manager is enough to bring it
// into being on an object of its own.
TEST_F(TimeManagerTest, TheWantedScaleAppliesAtOnceWithoutLocks) {
    TimeManager::SetScale(0.5f);
    EXPECT_EQ(Time::timeScale, 0.5f);
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    EXPECT_EQ(TimeManager::Instance()->gameObject()->name, "TimeManager");
}

TEST_F(TimeManagerTest, ALockHoldsZeroAndTheWantedScaleReturnsTheFrameAfterRelease) {
    GameObject* panel = GameObject::Create("panel");
    TimeManager::FreezeTime(panel);
    TimeManager::FreezeTime(panel);  // one lock per object
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 1);
    tw.Step();
    EXPECT_EQ(Time::timeScale, 0.0f);
    // The wanted scale is remembered but stays hidden while a lock is held: 0.5 goes in, both
    // readings stay 0, and 0.5 appears one step after the release.
    TimeManager::SetScale(0.5f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    TimeManager::UnFreezeTime(panel);
    EXPECT_EQ(Time::timeScale, 0.0f);  // not before the manager's next frame
    tw.Step();
    EXPECT_EQ(Time::timeScale, 0.5f);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "Fix TimeSale :0.5"));
}

// With no SetScale call the wanted scale is 1. The lock outlives its object by one frame, so the
// scale reads 0, 0 and then 1 over the three steps that follow Destroy.
TEST_F(TimeManagerTest, ALockWhoseObjectIsDestroyedIsDroppedAFrameLater) {
    GameObject* dialog = GameObject::Create("dialog");
    TimeManager::FreezeTime(dialog);
    tw.Step();
    Destroy(dialog);
    tw.Step();  // gone at the end of this frame
    EXPECT_EQ(Time::timeScale, 0.0f);
    tw.Step();  // the dead lock still counts for this frame, then is dropped
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);
    tw.Step();
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// A wanted scale of 0 counts as a real setting even without locks, so an outside write of 1 lasts
// only until the next step.
TEST_F(TimeManagerTest, AScaleChangedBehindItsBackIsPutBack) {
    TimeManager::SetScale(0.0f);
    tw.Step();
    Time::timeScale = 1.0f;
    tw.Step();
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "Fix TimeSale :0"));
}

TEST_F(TimeManagerTest, FrozenAtOrBelowATenthOfAPercent) {
    struct Case {
        float scale;
        bool frozen;
    };
    // The limit itself is included: 0.001 is frozen and 0.002 is not.
    for (Case c : {Case{0.0f, true}, Case{0.001f, true}, Case{0.002f, false}, Case{1.0f, false}}) {
        TimeManager::SetScale(c.scale);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), c.frozen) << c.scale;
    }
}

TEST_F(TimeManagerTest, ReleasingWithoutAManagerMakesNone) {
    GameObject* item = GameObject::Create("item");
    TimeManager::UnFreezeTime(item);
    // UnSafeInstance looks without creating, where Instance would make a manager and spoil the
    // check. It is read before FreezeTime so that nothing done by that call can affect it.
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
    TimeManager::FreezeTime(nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "a freeze lock needs an object"));
}

TEST_F(TimeManagerTest, ADuplicateDestroysItsOwnObjectTheFirstIsKeptAcrossScenes) {
    TimeManager* first = TimeManager::Instance();
    EXPECT_EQ(first->gameObject()->scene(), &tw.world().dontDestroyScene());
    GameObject* placed = GameObject::Create("placed");
    auto* duplicate = placed->AddComponent<TimeManager>();
    // The duplicate is marked at once but goes only with the step, so its raw pointer must not be
    // used after that. The Ref turns false when the object is gone.
    EXPECT_TRUE(duplicate->WillBeDestroyed());
    Ref<GameObject> placedRef(placed);
    tw.Step();
    EXPECT_FALSE(placedRef);
    EXPECT_EQ(TimeManager::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<TimeManager>().size(), 1u);
}

// Adding the component by hand is enough to make it the instance: its object is renamed from
// "Holder" and moved to the scene that survives loads.
TEST_F(TimeManagerTest, AManagerPlacedInTheSceneIsTheOneFound) {
    GameObject* placed = GameObject::Create("Holder");
    TimeManager* manager = placed->AddComponent<TimeManager>();
    EXPECT_EQ(TimeManager::Instance(), manager);
    EXPECT_EQ(placed->name, "TimeManager");
    EXPECT_EQ(placed->scene(), &tw.world().dontDestroyScene());
}

TEST_F(TimeManagerTest, FreezersHoldALockAsTheirSettingsAndTheSceneSay) {
    struct Case {
        const char* name;
        std::vector<std::string> keywords;
        const char* scene;
        bool alwaysFreeze;
        bool alwaysUnFreeze;
        bool lockedWhileEnabled;
        bool lockedAfterDisable;
    };
    // Keywords match as part of the scene name, so "GAR" finds "Garage". An empty string would be
    // found in any name by a plain search, hence its own row.
    const std::vector<Case> cases = {
        {"keyword in the scene name, case ignored", {"loading"}, "Loading", false, false, true, false},
        {"keyword not in the scene name", {"loading"}, "Garage", false, false, false, false},
        {"second keyword matches", {"menu", "GAR"}, "Garage", false, false, true, false},
        {"empty keyword matches nothing", {""}, "ingame", false, false, false, false},
        {"always, released only by its own setting", {}, "ingame", true, false, true, true},
        {"always both ways", {}, "ingame", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene& scene = tw.world().CreateScene(c.scene);
        tw.world().SetActiveScene(scene);
        GameObject* g = GameObject::Create("freezer");
        // The object is inactive while the freezer is added and set up, so the freezer first
        // becomes enabled with the row's settings already in place.
        g->SetActive(false);
        auto* freezer = g->AddComponent<TimeFreezer>();
        freezer->freezeTimeSceneKeywords = c.keywords;
        freezer->alwaysFreeze = c.alwaysFreeze;
        freezer->alwaysUnFreeze = c.alwaysUnFreeze;
        g->SetActive(true);
        EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), c.lockedWhileEnabled ? 1 : 0);
        freezer->SetEnabled(false);
        EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), c.lockedAfterDisable ? 1 : 0);
        // The row that stays locked after disabling would leave its lock to the next row, because
        // the manager outlives the scene. The explicit release brings the count back to 0.
        freezer->UnFreezeTime();
        tw.world().UnloadScene(scene);
    }
}

}  // namespace
