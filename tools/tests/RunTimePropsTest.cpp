/*
 * Runs the small prop and debug components inside a test world and checks what they leave on scene
 * objects, renderers, handles and the log. The fixture registers the component types, then each
 * scene is built by hand. Some components do their work while they are being added, so the checks
 * follow at once; others need frames, which the test steps itself. Weak handles taken beforehand
 * show which objects were destroyed. The file name check at the end needs no world and stands
 * outside the fixture.
 */
#include <gtest/gtest.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "tools/debug/DebugScripts.h"
#include "tools/debug/ShowTestInfo.h"
#include "tools/props/LevelCreator.h"
#include "tools/props/LifetimeProps.h"
#include "tools/props/Player.h"

using engine::GameObject;

namespace {

class RunTimeProps : public ::testing::Test {
protected:
    // Member construction comes first, so the world already exists when the types are registered.
    // This runs again for each test against the same global registry.
    RunTimeProps() : tw(std::filesystem::path(PARKWAY_RESOURCES_DIR)) {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        kits::RegisterKitTypes(types);
        RegisterGameTypes(types);
    }
    static GameObject* Under(GameObject* parent, const char* name) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetParent(parent->transform(), false);
        return g;
    }
    engine::TestWorld tw;
};

// The layer reaches inactive descendants; the shadow switch skips them; a missing renderer is
// named, not dereferenced.
TEST_F(RunTimeProps, LayerShadowAndRendererSwitches) {
    GameObject* root = GameObject::Create("Props");
    GameObject* hidden = Under(root, "hidden");
    GameObject* shown = Under(root, "shown");
    auto* hiddenRenderer = hidden->AddComponent<engine::MeshRenderer>();
    auto* shownRenderer = shown->AddComponent<engine::MeshRenderer>();
    // Switched off after its renderer is added and before the switches below, which are told apart
    // by how they treat this object.
    hidden->SetActive(false);

    // No frame is stepped in between: the layer has to be set by the time AddComponent returns.
    root->AddComponent<SetGameObjectLayer>();
    EXPECT_EQ(hidden->layer, engine::LayerMask::NameToLayer("Ground"));
    EXPECT_EQ(root->layer, hidden->layer);

    root->AddComponent<SetDontCastShadow>();
    EXPECT_EQ(shownRenderer->shadowCastingMode, engine::ShadowCastingMode::Off);
    EXPECT_EQ(hiddenRenderer->shadowCastingMode, engine::ShadowCastingMode::On);

    // The root has no renderer and no target is assigned, so the error has to come from adding the
    // component alone.
    root->AddComponent<MeshRendererInit>();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Target MeshRenderer is null"));
    auto* init = shown->AddComponent<MeshRendererInit>();
    init->targetRenderer = shownRenderer;
    init->SetMeshRendererState(false);
    EXPECT_FALSE(shownRenderer->enabled());
}

// The wireframe switch follows its own renderer and carries every renderer below it, inactive
// ones too, both ways.
TEST_F(RunTimeProps, WireframeSwitchCarriesEveryRendererBelowIt) {
    GameObject* root = GameObject::Create("Model");
    auto* own = root->AddComponent<engine::MeshRenderer>();
    GameObject* part = Under(root, "part");
    GameObject* hidden = Under(part, "hidden");
    auto* partRenderer = part->AddComponent<engine::MeshRenderer>();
    auto* hiddenRenderer = hidden->AddComponent<engine::MeshRenderer>();
    hidden->SetActive(false);
    auto* wireframe = root->AddComponent<Wireframe>();
    tw.Step(1, 1.0f / 60);
    EXPECT_TRUE(root->activeSelf());  // the desktop's shading is above the switch's floor
    EXPECT_TRUE(wireframe->shown());

    wireframe->Toggle();
    EXPECT_FALSE(wireframe->shown());
    // The hidden object's renderer changes too, although that object is inactive.
    for (auto* r : {own, partRenderer, hiddenRenderer}) EXPECT_FALSE(r->enabled());
    partRenderer->SetEnabled(true);  // out of step below: the switch still sets them all
    // The new state comes from the root's own renderer, which is off. Flipping each renderer
    // separately would turn the part's off again and fail the check below.
    wireframe->Toggle();
    for (auto* r : {own, partRenderer, hiddenRenderer}) EXPECT_TRUE(r->enabled());
}

TEST_F(RunTimeProps, LevelCreatorKeepsNumberMissionPointsAndOneFinal) {
    GameObject* level = GameObject::Create("Level");
    auto* creator = level->AddComponent<LevelCreator>();
    // Handles kept by the test, apart from the creator's lists, so survivors can be counted
    // whatever the creator does with its own.
    std::vector<engine::Ref<GameObject>> missions, finals;
    for (int i = 0; i < 10; ++i) missions.emplace_back(Under(level, "mission"));
    for (int i = 0; i < 3; ++i) finals.emplace_back(Under(level, "final"));
    GameObject* start = GameObject::Create("start");
    creator->startpoint = start->transform();

    creator->missionlist = missions;
    creator->finallist = {};
    creator->CreartLevel();  // no final point: refused, nothing destroyed
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "CreatLevel: needs more mission points"));

    // Both lists are assigned afresh, so the second call does not depend on what the refused one
    // left in them.
    creator->missionlist = missions;
    creator->finallist = finals;
    creator->CreartLevel();
    // A handle converts to false once its object is destroyed, so this counts survivors.
    auto alive = [](const std::vector<engine::Ref<GameObject>>& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& r) { return static_cast<bool>(r); });
    };
    EXPECT_EQ(alive(missions), 4);
    EXPECT_EQ(alive(finals), 1);
    EXPECT_NEAR(start->transform()->position().y, 2.5f, 1e-5f);  // lifted along its own up
}

// Every active tree goes in one call, nested ones too; an inactive one stays.
TEST_F(RunTimeProps, TreesRemovedFromACopyOfTheSearch) {
    GameObject* tool = GameObject::Create("Tools");
    auto* remover = tool->AddComponent<Dontde>();
    GameObject* a = GameObject::Create("Tree");
    GameObject* nested = Under(a, "Tree");
    GameObject* parked = GameObject::Create("Tree");
    parked->SetActive(false);
    // Taken before the call, because the raw pointers must not be used once their objects are
    // destroyed.
    engine::Ref<GameObject> ra(a), rn(nested), rp(parked);
    remover->sas();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rn);
    EXPECT_TRUE(rp);
}

TEST_F(RunTimeProps, FrameCounterAndLifetimes) {
    GameObject* hud = GameObject::Create("Hud");
    auto* fps = hud->AddComponent<ShowTestInfo>();
    hud->AddComponent<DelayDistroy>();
    engine::Ref<GameObject> alive(hud);
    // With half-second periods, 15 frames fall in each, and 15 / 0.5 gives 30.
    tw.Step(61, 1.0 / 30);  // two seconds at a steady 30 frames per second
    EXPECT_EQ(fps->m_CurrentFps, 30);
    // A frame of 2 seconds: the period end steps by half a second from where it was.
    const float periodBefore = fps->m_FpsNextPeriod;
    // Two seconds span four periods, yet the period end may move by only one, from periodBefore to
    // periodBefore + 0.5.
    tw.Step(1, 2.0);
    EXPECT_FLOAT_EQ(fps->m_FpsNextPeriod, periodBefore + 0.5f);
    // About 2 + 9 seconds have passed even without the long frame, which is beyond ten. The
    // counter goes with its object, so only the handle is read afterwards.
    tw.StepSeconds(9, 0.1);  // game time: the long frame counts at most maximumDeltaTime
    EXPECT_FALSE(alive);  // gone after its ten seconds
}

TEST_F(RunTimeProps, PlayerWithoutInputStandsAndFalls) {
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition(engine::Vector3(0, 10, 0));
    auto* player = walker->AddComponent<Player>();
    // The scene has no ground, so the height must drop while the state stays at stand and x does
    // not drift.
    tw.Step(30);
    EXPECT_EQ(player->state, Player::PlayerState::stand);
    EXPECT_LT(walker->transform()->position().y, 10.0f);
    EXPECT_NEAR(walker->transform()->position().x, 0.0f, 1e-6f);
}

TEST(AnimatorStatePreview, FileNames) {
    // Both separators count and the last one of either kind wins: "a\b/c" gives "c", not "b/c". A
    // name without a separator comes back whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Models/Car/Body.fbx", "Body.fbx"}, {"Textures\\Road.png", "Road.png"}, {"Road", "Road"}, {"a\\b/c", "c"}};
    for (auto [source, name] : cases) EXPECT_EQ(AnimatorStatePreview::GetFileName(source), name) << source;
}

}  // namespace
