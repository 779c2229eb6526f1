// The shipped title scene: career, free ride, the back button and the exit dialog.
#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "core/sceneflow/Loading.h"
#include "core/menu/MainBackButton.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/widgets/Button.h"
#include "kits/KitTypes.h"
#include "kits/notify/NotificationCenter.h"
#include "services/promotion/screen/PromotMoreGamesList.h"
#include "levels/modes/ModeInfo.h"
#include "ui/UITween.h"
#include "ui/menus/TopBarW.h"
#include "ui/panels/WidgetManager.h"

namespace {

// Counts how often the looks are told to reset. The notification center is given the method by its
// name as a string, which is why Describe has to list it.
class Listener : public engine::Script {
public:
    int heard = 0;
    void SetAllUnchoosed() { ++heard; }
    static void Describe(engine::TypeBuilder<Listener>& t) {
        t.Base<engine::Script>();
        t.Method("SetAllUnchoosed", &Listener::SetAllUnchoosed);
    }
};

// Each test starts in the loaded title scene. The types are registered before LoadScene because
// the scene's components are built from them, and two steps let the scene come up before a test
// touches it.
class TitleMenuTest : public ::testing::Test {
protected:
    TitleMenuTest() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().Register<Listener>("TitleMenuTestListener");
        engine::SceneManager::LoadScene("Cover");
        tw.Step(2);
    }
    // Calls the button directly, without pointer input. A missing object fails the test, but the
    // assertion returns only from this helper, so the lines after the call still run.
    static void Press(const char* path) {
        engine::GameObject* g = engine::GameObject::Find(path);
        ASSERT_NE(g, nullptr) << path;
        g->GetComponent<engine::Button>()->Press();
    }
    // The first tween with the name decides, and a name that no tween carries reads as not shown.
    static bool Shown(const char* tweenName) {
        for (UITween* t : UITween::totalTweenList())
            if (t->tweenName == tweenName) return t->isShow;
        return false;
    }
    // A scene change is recognised by its "changer" object, so tests can check that one began
    // without waiting for the new scene.
    static bool ChangeStarted() { return engine::GameObject::Find("changer") != nullptr; }

    engine::TestWorld tw;
};

// Any log entry above or below Info made during the load fails the test with its own text.
TEST_F(TitleMenuTest, TheTitleLoadsCleanAndSetsTheModesUpOnce) {
    for (const auto& e : tw.log().Entries())
        if (e.level != engine::LogLevel::Info) ADD_FAILURE() << e.message;
    EXPECT_EQ(engine::Prefs::GetInt("FristTime_Set", 0), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("IsFreeMode", -1), 0);
    EXPECT_TRUE(Shown("Cover"));
    EXPECT_TRUE(engine::GameObject::Find("Canvas/Menu/FreeRide/Locked"));
    EXPECT_FALSE(engine::GameObject::Find("Canvas/Menu/FreeRide/Open"));
    // A later start changes nothing, even after the flags changed.
    ModeInfo::GetSington()->SetIsFreeMode(true);
    ModeInfo::GetSington()->GameStartSet();
    EXPECT_TRUE(ModeInfo::GetSington()->IsFreeMode());
}

// The first tap stores isFirstEnterGame as 1, and that turns the next tap towards the garage. No
// step runs between the taps, so the title scene and its button are still there for the second
// one.
TEST_F(TitleMenuTest, TheFirstCareerTapStartsTheLevelLaterOnesOpenTheGarage) {
    Press("Canvas/Menu/Career");
    EXPECT_EQ(Loading::loadName, "ingame");
    EXPECT_EQ(engine::Prefs::GetInt("isFirstEnterGame", 0), 1);
    EXPECT_TRUE(ChangeStarted());
    Press("Canvas/Menu/Career");
    EXPECT_EQ(Loading::loadName, "Garage");
}

// While locked, the button opens the offer and leaves the entered flag at a stored 0. Once
// unlocked, the same button picks free mode, records the visit and names the garage as the next
// scene.
TEST_F(TitleMenuTest, ALockedFreeRideOnlyShowsItsOffer) {
    Press("Canvas/Menu/FreeRide");
    EXPECT_TRUE(Shown("FreeModePanel"));
    EXPECT_FALSE(ChangeStarted());
    EXPECT_EQ(engine::Prefs::GetInt("HaveEnteredFreeMode", -1), 0);
    Press("Canvas/FreeModePanel/Close");
    EXPECT_FALSE(Shown("FreeModePanel"));

    ModeInfo::GetSington()->SetFreeModeIsUnLock(true);
    Press("Canvas/Menu/FreeRide");
    EXPECT_EQ(Loading::loadName, "Garage");
    EXPECT_TRUE(ModeInfo::GetSington()->IsFreeMode());
    EXPECT_TRUE(ModeInfo::GetSington()->HaveEnteredFreeMode());
}

// The listener's count tells an accepted tap from an ignored one: it goes to 1 when the panel
// closes, stays 1 for the quick second tap and reaches 2 after the pause.
TEST_F(TitleMenuTest, TheBackButtonClosesPanelsFirstAndIgnoresDoubleTaps) {
    auto* bar = engine::FindObjectOfType<Norvik::Widget::TopBarW>();
    ASSERT_NE(bar, nullptr);
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<Listener>();
    kits::NotificationCenter::DefaultCenter().AddObserver(listener, "SetAllUnchoosed");
    bar->OnDailyClick();
    auto* stack = Norvik::Widget::WidgetManager::Instance();
    ASSERT_EQ(stack->nowStackSize(), 1);
    // The back button adjusts its scale during a frame, so a step is needed after the panel stack
    // changes: 1 with a panel open, 0 with nothing to go back to.
    tw.Step();
    engine::GameObject* back = engine::GameObject::Find("Canvas/Back");
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->transform()->localScale().x, 1.0f);  // something to close

    Press("Canvas/Back");
    EXPECT_EQ(stack->nowStackSize(), 0);
    EXPECT_EQ(listener->heard, 1);
    EXPECT_FALSE(ChangeStarted());
    tw.Step();
    EXPECT_FLOAT_EQ(back->transform()->localScale().x, 0.0f);  // nothing open, no scene to go back to

    Press("Canvas/Back");  // within a second of real time
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Ignore Double Click"));
    EXPECT_EQ(listener->heard, 1);
    // Waiting 1.1 seconds passes the one-second limit, so the next tap counts again.
    tw.StepSeconds(1.1);
    Press("Canvas/Back");
    EXPECT_EQ(listener->heard, 2);  // an empty back scene only clears the looks
    EXPECT_FALSE(ChangeStarted());

    // With a scene name given, the same action starts a change, unlike the empty back scene above.
    EXPECT_TRUE(MainBackButton::OnBackAction(listener, "Cover"));
    EXPECT_TRUE(ChangeStarted());
}

// The scripted key needs two steps before the dialog can be found. Pressing it again must not
// stack a second dialog, and after each closing a new press must open one again.
TEST_F(TitleMenuTest, TheBackKeyOpensOneExitDialogAndYesQuits) {
    engine::ScriptedInput& input = engine::ScriptedInput::Install();
    input.PressBack();
    tw.Step(2);
    engine::GameObject* dialog = engine::GameObject::Find("ExitGame");
    ASSERT_NE(dialog, nullptr);
    input.PressBack();
    tw.Step(2);
    int dialogs = 0;
    // Find would return a single object even if there were two dialogs, so the objects are counted
    // by name.
    for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag("Untagged"))
        if (g->name == "ExitGame") ++dialogs;
    EXPECT_EQ(dialogs, 1);

    Press("ExitGame/Body/No");
    tw.Step();
    EXPECT_FALSE(engine::GameObject::Find("ExitGame"));
    EXPECT_FALSE(engine::Application::quitRequested());
    // Without promoted games the more-games entry opens the publisher page, and closes the dialog.
    input.PressBack();
    tw.Step(2);
    // Links are compared with the count taken just before the press, so links opened earlier do
    // not matter.
    const size_t links = engine::Application::openedURLs().size();
    Press("ExitGame/Body/MoreGames");
    tw.Step();
    EXPECT_FALSE(engine::GameObject::Find("ExitGame"));
    EXPECT_EQ(engine::Application::openedURLs().size(), links + 1);
    input.PressBack();
    tw.Step(2);
    // Quitting only sets a flag here, so the test can go on and read it.
    Press("ExitGame/Body/Yes");
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(tw.log().Contains("Application.Quit ();"));
}

// An active rootItem makes the list count as showing, and the back key then opens no exit dialog.
TEST_F(TitleMenuTest, TheBackKeyIsLeftToAMoreGamesListOnScreen) {
    PromotSystem::PromotMoreGamesList* list = PromotSystem::PromotMoreGamesList::Instance();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->rootItem);
    list->rootItem->SetActive(true);
    ASSERT_TRUE(list->InShowingPromotMoregameList());
    engine::ScriptedInput& input = engine::ScriptedInput::Install();
    input.PressBack();
    tw.Step(2);
    EXPECT_FALSE(engine::GameObject::Find("ExitGame"));

    // Hiding the list and pressing again shows that the list was what held the dialog back, not a
    // key press that failed to arrive.
    list->rootItem->SetActive(false);
    input.PressBack();
    tw.Step(2);
    EXPECT_TRUE(engine::GameObject::Find("ExitGame"));
}

}  // namespace
