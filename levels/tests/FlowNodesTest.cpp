/*
 * Checks the mission nodes that steer a level's flow: guide points, tips, doors, star tasks and
 * the final success. Nodes are created as siblings under one level root, and the tests rely on
 * their order, because a node that completes starts the one after it. A test starts a node by
 * calling MissionStart itself, then plays the vehicle or the player's tap and looks at the node,
 * its successor, the mission's targets and the log. The level rule is present but disabled, so
 * nothing starts unless a test starts it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreTypes.h"
#include "core/Main.h"
#include "core/tests/GameDataTestSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "kits/notify/NotificationCenter.h"
#include "vehicles/minimap/MiniMapPoint.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/nodes/CompleteOneMission.h"
#include "levels/nodes/DoorNode.h"
#include "levels/nodes/GuideNodeReward.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/rule/InGameMission.h"
#include "levels/LevelsTypes.h"
#include "levels/nodes/NoUseNode.h"
#include "levels/nodes/SideMissionMarker.h"
#include "levels/nodes/SuccessNode.h"
#include "levels/nodes/Tip.h"
#include "levels/nodes/TipNode.h"
#include "levels/tests/NamedTweenSupport.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// The level record the fixture hands to InGameMission. The text of mission2 comes back in the log
// lines that the star test looks for.
constexpr const char* kLevelData = R"({
  "level1": { "_gdeSchema": "LevelData", "mission1": "Park in the bay.", "mission2": "Use the indicator." }
})";

// Stands in for the level rule's win: counts the "MissionComplete" posts.
class WinListener : public engine::Script {
public:
    int wins = 0;
    void MissionComplete() { ++wins; }
    static void Describe(engine::TypeBuilder<WinListener>& t) {
        t.Base<engine::Script>();
        t.Method("MissionComplete", &WinListener::MissionComplete);
    }
};

// Counts matching log entries instead of just finding one, so a message logged twice is noticed.
// An entry that holds the text several times counts once.
size_t Count(const engine::LogCapture& log, const std::string& text) {
    size_t n = 0;
    for (const auto& e : log.Entries())
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

class FlowNodes : public ::testing::Test {
protected:
    // Later tests read the shipped data again.
    void TearDown() override { UseShippedData(); }
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterCoreTypes(engine::TypeRegistry::Global());
        RegisterLevelsTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().Register<WinListener>("WinListener");
        GameObject* scene = GameObject::Create("GameRule");
        mission = scene->AddComponent<InGameMission>();
        rule = scene->AddComponent<CarParkGameRule>();
        rule->SetEnabled(false);  // only its calls from the nodes are used: no level start here
        rule->ingameMission = mission;
        // Has to come before InitData, whose record is read through Main from the data set here.
        UseData(kLevelData);
        mission->InitData(Main::Sington()->GetNowLevelData(1));
        levelRoot = GameObject::Create("Level");
        // The name matters: guide points and their reward react to an object called "ParkCube" and
        // ignore one called "Trailer".
        car = GameObject::Create("ParkCube");
    }
    template <class T>
    T* Node(const std::string& name) {
        // The component is added last, so the node already has its place under the level root when
        // it wakes. The order of the calls is the order of the siblings, and so the order in which
        // the nodes run.
        GameObject* g = GameObject::Create(name);
        g->transform()->SetParent(levelRoot->transform(), false);
        return g->AddComponent<T>();
    }
    GameObject* Child(const std::string& name, GameObject* parent) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetParent(parent->transform(), false);
        return g;
    }
    engine::TestWorld tw;
    InGameMission* mission = nullptr;
    CarParkGameRule* rule = nullptr;
    GameObject* levelRoot = nullptr;
    GameObject* car = nullptr;
};

// Follows one guide point through its life: hidden and deaf before its start, shown and listed as
// a main target while it runs, then hidden and unlisted once the vehicle has passed.
TEST_F(FlowNodes, AGuidePointCompletesWhenTheVehiclePassesWhileItRuns) {
    GuidePointNode* guide = Node<GuidePointNode>("Gate");
    guide->view = Child("view", guide->gameObject());
    MissionNode* next = Node<MissionNode>("Next");
    tw.Step();
    EXPECT_FALSE(guide->view->activeSelf());

    guide->VehicleEntered(car);  // not started yet: nothing
    EXPECT_FALSE(next->isActive);

    guide->MissionStart();
    EXPECT_TRUE(guide->view->activeSelf());
    ASSERT_EQ(mission->mainTarget.size(), 1u);
    EXPECT_EQ(mission->mainTarget[0].get(), guide->transform());

    guide->VehicleEntered(GameObject::Create("Trailer"));  // only the parking collider counts
    EXPECT_TRUE(guide->isActive);

    guide->VehicleEntered(car);
    EXPECT_FALSE(guide->isActive);
    EXPECT_FALSE(guide->view->activeSelf());
    EXPECT_TRUE(next->isActive);
    EXPECT_TRUE(mission->mainTarget.empty());
}

// The reward needs both a running node and the right collider. Each is missing once before the
// entry that pays.
TEST_F(FlowNodes, TheCheckPointRewardPaysOnceAndRemovesItsObject) {
    GuidePointNode* guide = Node<GuidePointNode>("Gate");
    GuideNodeReward* reward = guide->gameObject()->AddComponent<GuideNodeReward>();
    guide->guideNodeReward = reward;
    int entered = 0;
    reward->enterEvent.AddListener([&] { ++entered; });
    tw.Step();

    reward->BusEnter(car);  // the node is not running: nothing
    EXPECT_TRUE(reward->canUse);

    guide->MissionStart();
    reward->BusEnter(GameObject::Create("Trailer"));
    EXPECT_TRUE(reward->canUse);
    reward->BusEnter(car);
    // The object still exists here, so only canUse, cleared by the first entry, stops a second
    // payment.
    reward->BusEnter(car);  // twice within the 0.1 s before the object goes
    EXPECT_FALSE(reward->canUse);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(Count(tw.log(), "CheckPointEnter"), 1u);

    // Taken while the object is alive, since the guide pointer cannot be used to ask whether it is
    // gone.
    engine::Ref<GameObject> gate(guide->gameObject());
    // One step is still inside the 0.1 s delay; the 0.15 s that follow go past it.
    tw.Step();
    EXPECT_TRUE(gate);
    tw.StepSeconds(0.15);
    EXPECT_FALSE(gate);
}

TEST_F(FlowNodes, ASideGuidePointIsRedAndGoesToTheSideTargets) {
    GuidePointNode* guide = Node<GuidePointNode>("SideGate");
    guide->isOther = true;
    guide->view = Child("view", guide->gameObject());
    auto* renderer = guide->view->AddComponent<engine::MeshRenderer>();
    // The green material is shared on purpose. The renderer must turn red through its own copy,
    // while the shared one stays green.
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor("_Color", engine::Color(0, 1, 0, 1));
    renderer->SetSharedMaterial(shared);
    auto* marker = guide->view->AddComponent<MiniMapPoint>();
    tw.StepSeconds(0.15);
    EXPECT_EQ(renderer->material()->GetColor("_Color"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(marker->uiColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(shared->GetColor("_Color"), engine::Color(0, 1, 0, 1));  // other gates keep theirs

    guide->MissionStart();
    // A side node is listed apart from the main ones, so the main target list stays empty.
    EXPECT_EQ(mission->othertarget.size(), 1u);
    EXPECT_TRUE(mission->mainTarget.empty());
}

class TipNodes : public FlowNodes {
protected:
    void SetUp() override {
        // The base goes first, as it registers the types and builds the scene.
        FlowNodes::SetUp();
        input = &engine::ScriptedInput::Install(tw.world());
    }
    // Pressed in one frame, released in the next, so taps never run together.
    void Tap() {
        input->Click({10, 10});
        tw.Step(2);
    }
    engine::ScriptedInput* input = nullptr;
};

// Two clocks are at work. The wait before the tip shows runs on game time, while the second in
// which taps are ignored must run on real time, because the time scale is 0 by then.
TEST_F(TipNodes, ATipFreezesTheGameAndClosesAtTheFirstTapAfterOneSecond) {
    // The tip is linked before the node wakes, as a template links it.
    levelRoot->SetActive(false);
    // With the root inactive, adding the component does not wake the node, so the tip can be set
    // before it does.
    TipNode* node = Node<TipNode>("Tip1");
    node->tip = Child("TipPanel", node->gameObject());
    levelRoot->SetActive(true);
    MissionNode* next = Node<MissionNode>("Next");
    tw.Step();
    EXPECT_FALSE(node->tip->activeSelf());

    node->MissionStart();
    // 0.9 s is short of the one-second delay; with the next 0.2 s the total is 1.1 s and the tip
    // is up.
    tw.StepSeconds(0.9);
    EXPECT_FALSE(node->tip->activeSelf());
    tw.StepSeconds(0.2);  // "delayTime" of game time
    EXPECT_TRUE(node->tip->activeSelf());
    // While it shows, the tip has no parent; closing it puts it back under its node, as checked
    // further down.
    EXPECT_EQ(node->tip->transform()->parent(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);

    tw.StepSeconds(0.5);
    Tap();  // within the first second: ignored
    EXPECT_TRUE(node->isActive);
    // About 0.5 s have passed since the tip appeared, so 0.6 s more takes the next tap beyond the
    // first second.
    tw.StepSeconds(0.6);
    Tap();
    EXPECT_FALSE(node->isActive);
    EXPECT_TRUE(node->used);
    EXPECT_TRUE(next->isActive);
    EXPECT_FALSE(node->tip->activeSelf());
    EXPECT_EQ(node->tip->transform()->parent(), node->transform());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    // Started again, it closes at the first tap, before its tip shows again.
    node->MissionStart();
    // No time is stepped after the restart, so this tap falls within the delay. The node completes
    // without freezing the game or showing the tip.
    Tap();
    EXPECT_FALSE(node->isActive);
    EXPECT_FALSE(node->tip->activeSelf());
}

TEST_F(TipNodes, AFreeStandingTipGoesAtTheFirstTapAfterOneSecond) {
    engine::Ref<GameObject> tip(GameObject::Create("Tip"));
    tip->AddComponent<Tip>();
    // Read before any step: the tip freezes the game as soon as it is added.
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    tw.StepSeconds(0.5);
    Tap();
    EXPECT_TRUE(tip);
    tw.StepSeconds(0.6);
    Tap();
    // Gives the destroyed tip a further step to leave the world before the Ref is checked.
    tw.Step();
    EXPECT_FALSE(tip);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// One MissionStart runs through both doors and the group to the last node within the same call,
// which is why that node is active before any step.
TEST_F(FlowNodes, PassThroughNodesCompleteAtOnce) {
    DoorNode* open = Node<DoorNode>("DoorOpen");
    DoorNode* shut = Node<DoorNode>("DoorShut");
    shut->isOpen = false;
    NoUseNode* group = Node<NoUseNode>("Group");
    MissionNode* last = Node<MissionNode>("Last");
    leveltest::TweenMessages* door = leveltest::ListenTo(leveltest::MakeNamedTween("Door"));
    tw.Step();
    open->MissionStart();
    EXPECT_TRUE(last->isActive);
    tw.Step();  // the tween's messages come with the next frame
    // "show" comes from the opening door and "hide" from the one with isOpen false, in the order
    // of the nodes.
    EXPECT_EQ(door->heard, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(open->gameObject()->name, "DoorOpen--Done");
    EXPECT_EQ(group->gameObject()->name, "Group--Done");
}

TEST_F(FlowNodes, ASuccessNodeEndsTheLevelWhileSideNodesStillRun) {
    // The listener has to be registered before the success node starts, since the win is posted
    // during MissionStart.
    WinListener* listener = rule->gameObject()->AddComponent<WinListener>();
    kits::NotificationCenter::DefaultCenter().AddObserver(listener, "MissionComplete");
    MissionNode* side = Node<MissionNode>("Side");
    side->useJump = false;
    SuccessNode* success = Node<SuccessNode>("Success");
    tw.Step();
    side->MissionStart();
    success->MissionStart();
    EXPECT_EQ(listener->wins, 1);
    EXPECT_TRUE(side->isActive);
    EXPECT_TRUE(success->isActive);  // it never completes itself
}

// The star number counts from 1 but the log's task number is one lower, so star 2 appears as
// TASK1, with the text of mission2.
TEST_F(FlowNodes, CompleteOneMissionGrantsItsStarTask) {
    CompleteOneMission* grant = Node<CompleteOneMission>("Grant");
    MissionNode* next = Node<MissionNode>("Next");
    UITween* star2 = leveltest::MakeNamedTween("BestStar2");
    tw.Step();
    grant->MissionStart();
    EXPECT_TRUE(mission->star2);
    EXPECT_FALSE(mission->star1);
    EXPECT_TRUE(tw.log().Contains("Task done: TASK1 Use the indicator."));
    EXPECT_TRUE(star2->isShow);
    EXPECT_TRUE(next->isActive);

    // Failing the task takes back a star that was already granted.
    rule->FailInGameMission(2);
    EXPECT_FALSE(mission->star2);
    EXPECT_TRUE(tw.log().Contains("Task failed: TASK1 Use the indicator."));

    grant->missionIndex = 4;  // logged and ignored; the node still moves on
    // The first run left this node active. Clearing the flag makes the second hand-over visible.
    next->isActive = false;
    grant->MissionStart();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "CompleteInGameMission: no task 4"));
    EXPECT_FALSE(mission->star1 || mission->star2 || mission->star3);
    EXPECT_TRUE(next->isActive);
}

TEST_F(FlowNodes, WithoutALevelRuleTheNodesLogAndGoOn) {
    // InGameMission sits on the same object and goes with the rule. The step lets both disappear
    // before the nodes are created, so the nodes wake in a level without them.
    engine::Destroy(rule->gameObject());
    tw.Step();
    CompleteOneMission* grant = Node<CompleteOneMission>("Grant");
    GuidePointNode* guide = Node<GuidePointNode>("Gate");
    tw.Step();
    grant->MissionStart();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "no level rule"));
    // The guide point was started by the node before it, which shows that the missing rule did not
    // break the chain.
    EXPECT_TRUE(guide->isActive);
    guide->VehicleEntered(car);
    EXPECT_FALSE(guide->isActive);
}

}  // namespace
