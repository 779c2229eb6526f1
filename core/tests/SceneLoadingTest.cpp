/*
 * Drives scene loading, the scene drop-down and the screen sleep manager through a stepped test
 * world. A request is made on a page, frames are advanced with tw.Step, and the outcome is read
 * back from the active scene, the widgets and the log. The page's progress root decides the path:
 * with one the load is asynchronous and held, without one it is immediate. The sleep manager is
 * tested apart from that, through the application events the world sends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sceneflow/SceneLoading.h"
#include "core/sceneflow/SceneLoadingList.h"
#include "core/sceneflow/ScreenSleepManager.h"
#include "core/TimeManager.h"
#include "core/tests/SceneFlowTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/core/World.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "ui/UiFrameworkTypes.h"
#include "ui/dropdown/DropDownItem.h"

using namespace engine;
using sceneflowtest::SceneFlowTest;

namespace {

// Turns frames already stepped into seconds, so it has to match the length of one tw.Step. Ten
// frames are about 0.167 s.
constexpr double kFrame = 1.0 / 60.0;

class SceneLoadingTest : public SceneFlowTest {
protected:
    // A test page with its progress display.
    SceneLoading* MakePage(bool withProgress) {
        GameObject* page = GameObject::Create("page");
        auto* loader = page->AddComponent<SceneLoading>();
        // Without the progress display its three references stay unset on the page, and LoadScene
        // then logs isAsyncFalse instead of isAsyncTrue.
        if (withProgress) {
            progressRoot = GameObject::Create("progress");
            progressRoot->AddComponent<RectTransform>();
            GameObject* fill = GameObject::Create("fill");
            fill->AddComponent<RectTransform>();
            GameObject* label = GameObject::Create("label");
            label->AddComponent<RectTransform>();
            loader->loadingProcessInfoRoot = progressRoot;
            loader->loadingSprite = fill->AddComponent<Image>();
            loader->loadingPercentText = label->AddComponent<Text>();
        }
        return loader;
    }
    // Stays null until MakePage(true) runs; the world owns the object.
    GameObject* progressRoot = nullptr;
};

TEST_F(SceneLoadingTest, ABackgroundLoadHoldsAtNinetyPercentForASecondOfRealTimeWhileShowingProgress) {
    // With game time frozen, a hold counted in scaled time would never end, so reaching the scene
    // at all shows that real time is used.
    TimeManager::SetScale(0.0f);
    SceneLoading* page = MakePage(true);
    // MakePage leaves the root switched on, so it is the page's own frame that hides it.
    tw.Step();
    EXPECT_FALSE(progressRoot->activeSelf());  // nothing loading yet
    EXPECT_EQ(page->loadingPercentText->text, "");

    page->LoadScene("Garage");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "ApplicationLoadLevel -> nameGarage -> isAsyncTrue Time "));
    // Taken before stepping, because it is read once more after the scene has switched.
    auto op = page->loadingAsync();
    ASSERT_NE(op, nullptr);
    // Ten frames are enough for progress to reach its held value and far too few for the
    // one-second hold to end. The same 0.9 appears as "90.00%" in the text and as 0.9 of the fill.
    tw.Step(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_TRUE(progressRoot->activeSelf());
    EXPECT_EQ(page->loadingPercentText->text, "90.00%");
    EXPECT_FLOAT_EQ(page->loadingSprite->fillAmount(), 0.9f);
    EXPECT_EQ(ActiveScene(), "Untitled");

    // StepUntil returns only the seconds it stepped itself, so the ten frames above are added:
    // about 0.167 + 0.833 = 1.0.
    double activatedAfter = 10 * kFrame + StepUntil([] { return ActiveScene() == "Garage"; });
    EXPECT_NEAR(activatedAfter, 1.0, 2 * kFrame);
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneLoadingTest, WithoutAProgressRootLoadsAreImmediateAndAnEmptyNameMeansTheFirstScene) {
    struct Case {
        std::string request;
        const char* loaded;
        const char* logged;
    };
    // The two paths log differently: a load by name writes "name" and the scene, a load by build
    // position writes "index0".
    const std::vector<Case> cases = {
        {"Cover", "Cover", "ApplicationLoadLevel -> nameCover -> isAsyncFalse Time "},
        {"", "Spalsh_QRT", "ApplicationLoadLevel -> index0 -> isAsyncFalse Time "},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a message left by the previous one cannot satisfy the
        // check.
        tw.log().Clear();
        MakePage(false)->LoadScene(c.request);
        tw.Step();
        EXPECT_EQ(ActiveScene(), c.loaded);
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, c.logged)) << c.request;
    }
}

TEST_F(SceneLoadingTest, SceneSwitchersOfferTheListWithTheCurrentSceneChosenAndLoadTheChoice) {
    // The current scene is the second entry of the list, so a drop-down that merely defaulted to
    // its first entry would fail.
    SceneManager::LoadScene("Cover");
    tw.Step();
    GameObject* list = GameObject::Create("scenes");
    list->AddComponent<SceneLoadingList>()->sceneList = {"Spalsh_QRT", "Cover", "Garage"};
    RegisterUiFrameworkTypes(TypeRegistry::Global());  // the options are copies of a template
    GameObject* switcher = GameObject::Create("switcher");
    switcher->AddComponent<RectTransform>();
    auto* dropdown = switcher->AddComponent<DropDownItem>();
    // Makes one drop-down element with its own text, as a child of the switcher. It serves both
    // for the selected display and for the option template.
    auto element = [&](const char* name) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<RectTransform>()->SetParent(switcher->transform(), false);
        auto* e = g->AddComponent<DropDownItemElement>();
        e->elementText = g->AddComponent<Text>();
        return e;
    };
    dropdown->selectValue = element("Selected");
    dropdown->itemTemplate = element("Option");
    // This is the switcher's own RectTransform, the template's parent. The cast is needed because
    // parent() returns the general transform type.
    dropdown->itemButtonRoot = dynamic_cast<RectTransform*>(dropdown->itemTemplate->transform()->parent());
    SceneLoading* page = MakePage(false);
    page->sceneListPrefa = list->GetComponent<SceneLoadingList>();
    // The list and the drop-down are linked before the first step, since that step fills the
    // options.
    page->changeButton = {Ref<DropDownItem>(dropdown)};
    tw.Step();
    ASSERT_EQ(dropdown->itemButtons.size(), 3u);
    EXPECT_EQ(dropdown->Value(), "Cover");
    EXPECT_EQ(ActiveScene(), "Cover");  // filling the list loads nothing

    // Plays the player's choice of the third option, index 2, which is "Garage". The drop-down has
    // to pass it on to the page for the scene to change.
    dropdown->OnElementToggle(dropdown->itemButtons[2].get());
    tw.Step();
    EXPECT_EQ(ActiveScene(), "Garage");
}

TEST_F(SceneLoadingTest, ScreenSleepFollowsFocusAndASecondManagerRemovesItself) {
    // Starts from the other value, so NeverSleep below can only come from the manager.
    Screen::sleepTimeout = SleepTimeout::SystemSetting;
    GameObject* first = GameObject::Create("sleep");
    first->AddComponent<ScreenSleepManager>();
    tw.Step();
    EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::NeverSleep);

    // A Ref turns false once its object is destroyed, where a raw pointer would be left dangling.
    Ref<GameObject> second(GameObject::Create("sleep2"));
    second->AddComponent<ScreenSleepManager>();
    tw.Step(2);
    EXPECT_FALSE(second);

    struct Case {
        std::function<void()> send;
        int timeout;
        const char* logged;
    };
    // The order matters: the timeout is NeverSleep on entry and each case expects the opposite of
    // what the one before left, so an event that changes nothing fails.
    const std::vector<Case> cases = {
        {[&] { tw.world().SendApplicationPause(true); }, SleepTimeout::SystemSetting,
         "OnApplicationPause True Sleep Time Out -2"},
        {[&] { tw.world().SendApplicationPause(false); }, SleepTimeout::NeverSleep,
         "OnApplicationPause False Sleep Time Out -1"},
        {[&] { tw.world().SendApplicationFocus(false); }, SleepTimeout::SystemSetting,
         "OnApplicationFocus False Sleep Time Out -2"},
        {[&] { tw.world().SendApplicationFocus(true); }, SleepTimeout::NeverSleep,
         "OnApplicationFocus True Sleep Time Out -1"},
        {[&] { tw.world().SendApplicationQuit(); }, SleepTimeout::SystemSetting,
         "OnApplicationQuit Sleep Time Out -2"},
    };
    for (const Case& c : cases) {
        tw.log().Clear();
        c.send();
        EXPECT_EQ(Screen::sleepTimeout, c.timeout) << c.logged;
        EXPECT_TRUE(tw.log().Contains(LogLevel::Info, c.logged)) << c.logged;
        EXPECT_EQ(tw.log().Count(LogLevel::Info), 1u) << c.logged;  // one line, from the one manager
    }
    // The timeout is static and outlives the test world, so it is put back for later tests.
    Screen::sleepTimeout = SleepTimeout::SystemSetting;
}

}  // namespace
