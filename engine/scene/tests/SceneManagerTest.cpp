/*
 * Checks scene loading and unloading from the outside, through the SceneManager calls and the
 * order of what they set off. Probe scripts and scene event listeners write to one shared list of
 * lines, so a test can compare script callbacks and scene events in a single sequence. The fixture
 * writes a small build of three scenes to a folder and starts a world over it; requests then take
 * effect when a test steps a frame. The last test uses the shipped scenes instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/tests/ResourceFolder.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Shared by every probe and listener. The fixture clears it for each test, and a test clears it
// again to drop the lines of its own setup.
std::vector<std::string> heard;

class SceneProbe : public Script {
public:
    std::function<void()> onUpdate;
    void Awake() override { Note("Awake"); }
    void Update() override {
        // The callback is moved out before it runs, so it fires in one Update only and may set a
        // new onUpdate while running.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { heard.push_back(gameObject()->name + "." + what); }
};

class Scenes : public ::testing::Test {
protected:
    // folder is declared before tw, so it exists when WriteFiles fills it, and the files are in
    // place before the world starts. Destruction runs the other way round: the world goes first,
    // then its folder.
    Scenes() : tw(WriteFiles(folder)) {
        // Must come before any load of Cover, whose Title object names this type in its JSON.
        TypeRegistry::Global().Register<SceneProbe>("SceneProbe");
        heard.clear();
        SceneManager::sceneLoaded().Add([](Scene& s, LoadSceneMode mode) {
            heard.push_back("loaded " + s.name + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded().Add([](const Scene& s) { heard.push_back("unloaded " + s.name); });
        SceneManager::activeSceneChanged().Add(
            [](const Scene& from, Scene& to) { heard.push_back("active " + from.name + ">" + to.name); });
    }
    static std::filesystem::path WriteFiles(const ResourceFolder& f) {
        // The position in this list is the build index: Spalsh_QRT is 0, Cover 1, Garage 2, and 3
        // is the first number outside the build.
        f.Write("Scenes/build.json", R"({"scenes": ["Spalsh_QRT", "Cover", "Garage"]})");
        f.Write("Scenes/Cover.json", R"({ "objects": [
            { "name": "Title", "components": [ { "type": "SceneProbe" } ] }, { "name": "Menu" } ] })");
        return f.root();  // Garage has no file
    }
    static SceneProbe* Probe(const std::string& name) {
        return GameObject::Create(name)->AddComponent<SceneProbe>();
    }
    static std::vector<std::string> RootNames(const Scene& s) {
        std::vector<std::string> names;
        for (GameObject* g : s.roots) names.push_back(g->name);
        return names;
    }
    ResourceFolder folder;
    TestWorld tw;
};

using Lines = std::vector<std::string>;

TEST_F(Scenes, SingleLoadHappensAtTheEndOfTheFrameAndSparesDontDestroyOnLoad) {
    SceneProbe* old = Probe("old");
    SceneProbe* keeper = Probe("keeper");
    DontDestroyOnLoad(keeper->gameObject());
    // Turns false once the object is destroyed, which a raw pointer could not show.
    Ref<GameObject> oldRef(old->gameObject());
    // One frame runs first and its lines are dropped, so the list below holds only what the frame
    // with the load produced.
    tw.Step();
    heard.clear();
    old->onUpdate = [] {
        EXPECT_TRUE(SceneManager::LoadScene("Cover"));
        EXPECT_EQ(SceneManager::GetActiveScene().name, "Untitled");  // not yet
    };
    tw.Step();
    // Both LateUpdate lines come before old.OnDestroy, which shows that the load waited for the
    // scripts to finish the frame. keeper has no OnDestroy line. Title wakes before the active
    // scene change and the loaded event are announced, so listeners meet a scene whose objects are
    // already awake.
    EXPECT_EQ(heard, (Lines{"old.LateUpdate", "keeper.LateUpdate", "old.OnDestroy", "unloaded Untitled", "Title.Awake",
                            "active Untitled>Cover", "loaded Cover single"}));
    EXPECT_FALSE(oldRef);
    Scene& active = SceneManager::GetActiveScene();
    EXPECT_EQ(active.name, "Cover");
    EXPECT_EQ(active.buildIndex, 1);
    EXPECT_EQ(RootNames(active), (Lines{"Title", "Menu"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("keeper"), keeper->gameObject());
}

TEST_F(Scenes, ScenesOutsideTheBuildLogAndChangeNothing) {
    const Scene& before = SceneManager::GetActiveScene();
    // Copied as a number, so the later check compares the identity of the scene and not just its
    // name.
    int handle = before.handle;
    struct Case {
        std::function<bool()> load;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {[] { return SceneManager::LoadScene("Nowhere"); }, "'Nowhere' is not in the build"},
        {[] { return SceneManager::LoadScene(3); }, "number 3 is not in the build"},
        {[] { return SceneManager::LoadScene(-1, LoadSceneMode::Additive); }, "number -1 is not in the build"},
        {[] { return SceneManager::LoadSceneAsync("Nowhere") != nullptr; }, "'Nowhere' is not in the build"},
        {[] { return SceneManager::LoadSceneAsync(9) != nullptr; }, "number 9 is not in the build"},
    };
    for (const Case& c : cases) {
        // Two cases expect the same text, so an older message left in the log could let the second
        // one pass wrongly.
        tw.log().Clear();
        EXPECT_FALSE(c.load()) << c.logged;
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, c.logged)) << c.logged;
    }
    // More frames than the three an async load spends reading, so a load queued by mistake would
    // have shown up by now.
    tw.Step(5);
    EXPECT_EQ(SceneManager::GetActiveScene().handle, handle);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Cover");
    ASSERT_NE(op, nullptr);
    // Set before the first Step, so no frame end can activate the scene.
    op->allowSceneActivation = false;
    int completed = 0;
    op->AddCompletedListener([&](AsyncOperation& done) {
        ++completed;
        EXPECT_TRUE(done.isDone());
    });
    float last = 0;
    // Reading takes three frame ends; the remaining frames show that a finished load stays at 0.9
    // and does not activate by itself.
    for (int frame = 0; frame < 6; ++frame) {
        tw.Step();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Cover"), nullptr);
    EXPECT_EQ(GameObject::Find("Title"), nullptr);

    op->allowSceneActivation = true;
    EXPECT_EQ(GameObject::Find("Title"), nullptr);  // only at a frame boundary
    tw.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Cover");
    EXPECT_NE(GameObject::Find("Title"), nullptr);

    int late = 0;
    op->AddCompletedListener([&](AsyncOperation&) { ++late; });  // already done: called at once
    EXPECT_EQ(late, 1);
}

TEST_F(Scenes, AdditiveLoadOfAMissingFileGivesAnEmptySceneThatCanBeUnloaded) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Garage"), 2);
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Nowhere"), -1);
    GameObject::Create("stays");
    // Garage is in the build but has no file, so this is a warning and an empty scene, unlike a
    // name outside the build, which is refused.
    SceneManager::LoadScene("Garage", LoadSceneMode::Additive);
    tw.Step();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Scenes/Garage.json; it loads empty"));
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    Scene* garage = SceneManager::GetSceneByName("Garage");
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(SceneManager::GetSceneAt(1), garage);
    EXPECT_EQ(garage->rootCount(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Untitled");
    EXPECT_NE(GameObject::Find("stays"), nullptr);

    // Making Garage active first means that the unload below has to hand the active role back to
    // Untitled.
    EXPECT_TRUE(SceneManager::SetActiveScene(*garage));
    auto op = SceneManager::UnloadSceneAsync("Garage");
    ASSERT_NE(op, nullptr);
    tw.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Untitled");
    // SetActiveScene is heard before the unload. The unloaded line comes before the switch back,
    // and both still carry the name Garage although the scene is gone.
    EXPECT_EQ(heard, (Lines{"loaded Garage additive", "active Untitled>Garage", "unloaded Garage",
                            "active Garage>Untitled"}));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Untitled"), nullptr);  // the last scene stays
}

// The shipped build list: the game's six scenes first (the developer test scenes follow), and the
// first one loads.
TEST(ShippedScenes, BuildSceneZeroLoads) {
    TestWorld tw;
    EXPECT_GE(SceneManager::sceneCountInBuildSettings(), 6);
    // Indexes start at 0, so 5 is the last of the game's six scenes.
    EXPECT_EQ(SceneManager::GetBuildIndexByName("SceneSelect"), 5);
    ASSERT_TRUE(SceneManager::LoadScene(0));
    tw.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Spalsh_QRT");
    EXPECT_NE(GameObject::Find("Splash"), nullptr);
    // The scene's game components are unknown to the engine alone: only those lines may come.
    for (const LogEntry& e : tw.log().Entries())
        if (e.level == LogLevel::Error) EXPECT_NE(e.message.find("unknown component type"), std::string::npos) << e.message;
}

}  // namespace
