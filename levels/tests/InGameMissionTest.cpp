/*
 * Exercises the mission component on its own, without loading a level: the search for the nearest
 * target, the star flags and their icons, the task texts and the hit counters. Each test gets a
 * new world and a new mission object, so flags and counters start fresh. The tests write the
 * mission's public lists and flags directly, call its methods and check return values, fields and
 * the log. Level records come from shared game data, which one test replaces and the tear-down
 * restores.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/Main.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "levels/rule/InGameMission.h"
#include "levels/LevelsTypes.h"
#include "levels/tests/NamedTweenSupport.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

namespace {

class InGameMissionTest : public ::testing::Test {
protected:
    // Later tests read the shipped data again.
    void TearDown() override { UseShippedData(); }
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterCoreTypes(engine::TypeRegistry::Global());
        RegisterLevelsTypes(engine::TypeRegistry::Global());
        mission = GameObject::Create("ingame")->AddComponent<InGameMission>();
    }
    // Gives the transform of a new named object; the name is how a test recognises the target that
    // a search returns.
    engine::Transform* At(const char* name, Vector3 position) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(position);
        return g->transform();
    }
    // The world is a member, so it exists before SetUp creates the mission object in it.
    engine::TestWorld tw;
    InGameMission* mission = nullptr;
};

TEST_F(InGameMissionTest, TheNearestTargetIsMeasuredOnTheGroundAndTiesKeepTheFirst) {
    engine::Transform* car = At("car", {0, 0, 0});
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, Vector3>> targets;
        // Null here means that no target is expected.
        const char* nearest;
    };
    // In the tie case a and b both lie 5 away on the ground (3 and 4, 4 and 3) and c lies 6 away,
    // so a wins by coming first. In the height case the target 50 up is at ground distance 0 and
    // beats the one at 1.
    const std::vector<Case> cases = {
        {"an empty list gives none", {}, nullptr},
        {"a tie keeps the one added first", {{"a", {3, 0, 4}}, {"b", {-4, 0, 3}}, {"c", {0, 0, 6}}}, "a"},
        {"only strictly nearer replaces",
         {{"far", {10, 0, 0}}, {"near", {0, 0, 2}}, {"tie", {2, 0, 0}}},
         "near"},
        {"height does not count", {{"side", {1, 0, 0}}, {"above", {0, 50, 0}}}, "above"},
    };
    for (const Case& c : cases) {
        // One mission serves all the cases, so the previous targets must leave the list; their
        // objects stay in the world but are not searched.
        mission->mainTarget.clear();
        for (const auto& [name, position] : c.targets) mission->mainTarget.emplace_back(At(name, position));
        engine::Transform* found = mission->GetNearestTarget(car, false);
        std::string name = found ? found->gameObject()->name : "none";
        EXPECT_EQ(name, c.nearest ? c.nearest : "none") << c.what;
    }
    // Only x and z count: 3 and 4 give 5. With the height of 9 included it would be about 10.3.
    EXPECT_FLOAT_EQ(mission->GetTwoTargetDistance(car, At("up", {3, 9, 4})), 5.0f);
}

TEST_F(InGameMissionTest, ADestroyedTargetIsNeverReturnedAndLeavesTheListAtTheNextSearch) {
    engine::Transform* car = At("car", {0, 0, 0});
    engine::Transform* gone = At("gone", {1, 0, 0});
    mission->othertarget = {engine::Ref<engine::Transform>(gone),
                            engine::Ref<engine::Transform>(At("kept", {5, 0, 0}))};
    engine::Destroy(gone->gameObject());
    // The step lets the destruction take effect before the search.
    tw.Step();
    // The second argument picks the list: true searches othertarget, false mainTarget. The search
    // itself drops the dead entry, which is why the size is 1 afterwards.
    engine::Transform* found = mission->GetNearestTarget(car, true);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject()->name, "kept");
    EXPECT_EQ(mission->othertarget.size(), 1u);
    EXPECT_EQ(mission->GetNearestTarget(car, false), nullptr);  // the main list is its own
}

TEST_F(InGameMissionTest, StarsOutsideOneToThreeChangeNothing) {
    for (int index : {0, 4, -1}) mission->OpenStar(index);
    EXPECT_FALSE(mission->star1 || mission->star2 || mission->star3);
    mission->OpenStar(2);
    mission->OpenStar(3);
    // Star 3 was opened just before, so this shows that closing works, while index 7 is ignored.
    // Only star 2 remains open.
    mission->CloseStar(3);
    mission->CloseStar(7);
    EXPECT_FALSE(mission->star1);
    EXPECT_TRUE(mission->star2);
    EXPECT_FALSE(mission->star3);
    UITween* icons[] = {leveltest::MakeNamedTween("BestStar1"), leveltest::MakeNamedTween("BestStar2"),
                        leveltest::MakeNamedTween("BestStar3")};
    // Passes the three flags on to the icons: an open star's icon is shown, the others are hidden.
    mission->FreashStars();
    EXPECT_TRUE(icons[0]->isHide);
    EXPECT_TRUE(icons[1]->isShow);
    EXPECT_TRUE(icons[2]->isHide);
}

TEST_F(InGameMissionTest, TaskTextsCountFromZeroAndBadIndexesAreLoggedAndIgnored) {
    UseData(R"({ "level3": { "_gdeSchema": "LevelData", "mission1": "Park in the bay.",
                             "mission2": "Use the indicator.", "mission3": "Do not hit anything." } })");
    mission->InitData(Main::Sington()->GetNowLevelData(3));
    // The argument counts from one but the printed label from zero, so task 1 reads TASK0 followed
    // by the text of mission1.
    EXPECT_EQ(mission->SucceedInfo(1), "TASK0 Park in the bay.");
    EXPECT_EQ(mission->FailInfo(2), "TASK1 Use the indicator.");
    EXPECT_EQ(mission->SucceedInfo(3), "TASK2 Do not hit anything.");
    for (int index : {0, 4}) {
        EXPECT_EQ(mission->SucceedInfo(index), "");
        EXPECT_EQ(mission->FailInfo(index), "");
    }
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "InGameMission.FailInfo: no task 4"));

    mission->InitData(Main::Sington()->GetNowLevelData(9));  // not in the data
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "no level record"));
    // A missing record leaves the task text empty, so nothing of level 3 remains from the earlier
    // call.
    EXPECT_EQ(mission->SucceedInfo(1), "TASK0 ");
}

TEST_F(InGameMissionTest, HitsCountOnlyInsideANoHitZone) {
    mission->AddHit();
    mission->AddNpcHit();
    mission->isInCanNotHitTrigger = true;
    mission->AddHit();
    mission->AddHit();
    mission->AddNpcHit();
    mission->isInCanNotHitTrigger = false;
    mission->AddHit();
    // Of four plain hits, the two made while the flag was set count. The NPC hit has its own
    // counter and does not add to this total.
    EXPECT_EQ(mission->totalHitTimes, 2);
    EXPECT_EQ(mission->npcHitTimes, 1);
}

}  // namespace
