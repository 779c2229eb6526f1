// The shipped map and level screen: choosing and buying maps, the level grid, play.
#include <gtest/gtest.h>

#include "core/Main.h"
#include "core/menu/MainBackButton.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/LevelData.h"
#include "core/records/SceneData.h"
#include "core/records/UserData.h"
#include "core/sceneflow/Loading.h"
#include "economy/timers/PPSystem.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "levels/selection/LevelAndScenePanelControl.h"
#include "levels/selection/LevelIcon.h"
#include "levels/selection/LevelSelect.h"
#include "levels/selection/SceneButton.h"
#include "levels/selection/SceneSelect.h"
#include "economy/unlock/UnlockAllItems_Levels.h"
#include "economy/unlock/UnlockAllItems_Scenes.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "ui/UITween.h"
#include "ui/anim/UiAnimation.h"
#include "ui/anim/UIParticlesManage.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace {

// Runs against the shipped SceneSelect scene. Records that the screen has to show from the start
// are changed before Open(), while money and stamina are set just before the call that spends
// them.
class MapLevelSelectTest : public ::testing::Test {
protected:
    MapLevelSelectTest() {
        // Scene loading creates components by their registered types, so all three sets are
        // registered before a test can call Open(). The fixture is built anew for each test, so
        // this runs each time against the same global registry.
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
    }
    void Open() {
        engine::SceneManager::LoadScene("SceneSelect");
        // The loaded objects get two frames to set themselves up before a test reads the screen.
        tw.Step(2);
    }
    static std::shared_ptr<UserData> User() { return Main::Sington()->GetUserData(); }
    // Level(5) looks up the key "level5". The tests write through the returned pointer and look
    // the record up again later, so they rely on both lookups giving the same record.
    static std::shared_ptr<LevelData> Level(int n) {
        return GameDataExtensions::TryGetCustom<LevelData>("level" + std::to_string(n));
    }
    // Reports the first tween of that name. A name that is not in the list also gives false, so a
    // check for hidden proves something only next to a later check for shown.
    static bool Shown(const char* tweenName) {
        for (UITween* t : UITween::totalTweenList())
            if (t->tweenName == tweenName) return t->isShow;
        return false;
    }
    // Gives null once every map is unlocked, so callers assert the result before using it. The
    // screen keeps ownership of the button.
    static SceneButton* LockedMap(SceneSelect* screen) {
        for (const auto& b : screen->sceneButtons)
            if (b && !b->Unlocked()) return b.get();
        return nullptr;
    }
    // Searches the live icons, so the result is null until the level panel has made them. Look an
    // icon up again after another Open(), because the scene's objects are replaced.
    static LevelIcon* Icon(int level) {
        for (LevelIcon* icon : engine::FindObjectsOfType<LevelIcon>())
            if (icon->level == level) return icon;
        return nullptr;
    }

    engine::TestWorld tw;
};

TEST_F(MapLevelSelectTest, AFirstTapChoosesAMapASecondOpensItsLevels) {
    Open();
    // Opening the shipped screen must log nothing but Info; a warning fails the test just as an
    // error does, and its text is shown.
    for (const auto& e : tw.log().Entries())
        if (e.level != engine::LogLevel::Info) ADD_FAILURE() << e.message;
    SceneSelect* screen = SceneSelect::single.get();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->sceneButtons.size(), screen->sceneDatas.size());
    ASSERT_GE(screen->sceneButtons.size(), 2u);
    SceneButton* first = screen->sceneButtons[0].get();
    ASSERT_TRUE(first->Unlocked());
    // The second map is made the current one first, so that the tap on the first map is a change
    // of choice. Were the first map already chosen, that tap could count as the second one and
    // open the levels.
    User()->nowScene = screen->sceneButtons[1]->data->Key();
    first->OnClick();
    EXPECT_EQ(User()->nowScene.get(), first->data->Key());
    EXPECT_EQ(screen->info->text, first->data->info.get());
    EXPECT_FALSE(LevelAndScenePanelControl::instance()->isShow);
    first->OnClick();
    EXPECT_TRUE(LevelAndScenePanelControl::instance()->isShow);
}

TEST_F(MapLevelSelectTest, ALockedMapIsChosenButNeverEnteredAndTooFewCoinsAsk) {
    Open();
    SceneSelect* screen = SceneSelect::single.get();
    SceneButton* locked = LockedMap(screen);
    ASSERT_NE(locked, nullptr);
    locked->OnClick();
    // On an unlocked map this second tap would open the level panel; here it must only leave the
    // map chosen.
    locked->OnClick();
    EXPECT_EQ(User()->nowScene.get(), locked->data->Key());
    EXPECT_FALSE(LevelAndScenePanelControl::instance()->isShow);
    engine::Transform* view = locked->view->transform();
    // The resting scale is taken before OnNext starts the pop. One frame later the view must be
    // below 90 % of it, and after a second back at it.
    const engine::Vector3 viewScale = view->localScale();
    screen->OnNext();  // a locked choice pops its unlock icons instead of entering
    EXPECT_FALSE(LevelAndScenePanelControl::instance()->isShow);
    tw.Step();
    EXPECT_LT(view->localScale().x, 0.9f * viewScale.x);
    tw.StepSeconds(1);
    EXPECT_NEAR(view->localScale().x, viewScale.x, 1e-3);

    // One coin short is the closest refusal: the question appears, the map stays locked and the
    // balance is untouched.
    User()->money = locked->data->money.get() - 1;
    locked->OnBuy();
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text, "Not enough cash!\nDo you want to buy some?");
    EXPECT_FALSE(locked->Unlocked());
    EXPECT_EQ(User()->money.get(), locked->data->money.get() - 1);

    // With 5 coins more than the price, exactly 5 must remain after the purchase.
    User()->money = locked->data->money.get() + 5;
    locked->OnBuy();
    EXPECT_TRUE(locked->Unlocked());
    EXPECT_EQ(User()->money.get(), 5);
    locked->OnBuy();  // bought already: nothing more is paid
    EXPECT_EQ(User()->money.get(), 5);
}

TEST_F(MapLevelSelectTest, TheChosenLockedMapIsBoughtThroughItsUnlockPanelOnce) {
    Open();
    SceneSelect* screen = SceneSelect::single.get();
    SceneButton* locked = LockedMap(screen);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(screen->unlockAllScenes);
    EXPECT_TRUE(screen->unlockAllScenes->gameObject()->activeSelf());  // a map is still locked
    // The tap chooses the map; its unlock panel is read after that, when it must show the buying
    // options and the map's price.
    locked->OnClick();
    UnlockTypePanel* unlock = locked->unlockPanel.get();
    ASSERT_NE(unlock, nullptr);
    const int price = locked->data->money.get();
    EXPECT_TRUE(unlock->unlockTypesRoot->activeSelf());
    EXPECT_FALSE(unlock->unlockTypeMaskRoot->activeSelf());
    EXPECT_EQ(unlock->coin, price);

    // A balance equal to the price is enough and leaves 0.
    User()->money = price;
    unlock->UnLockByCashBuy();
    EXPECT_TRUE(locked->Unlocked());
    EXPECT_EQ(User()->money.get(), 0);
    // The default of -1 tells a saved 0 from a balance that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money", -1), 0);
    EXPECT_FALSE(unlock->unlockTypesRoot->activeSelf());  // owned: the masked look
    EXPECT_TRUE(unlock->unlockTypeMaskRoot->activeSelf());
    EXPECT_FALSE(screen->unlockAllScenes->gameObject()->activeSelf());  // nothing locked any more
    // The full price is put back so that a second purchase could be paid for. Neither the panel
    // nor the button may take it, now that the map is owned.
    User()->money = price;
    unlock->UnLockByCashBuy();
    locked->OnBuy();
    EXPECT_EQ(User()->money.get(), price);
}

TEST_F(MapLevelSelectTest, TheUnlockAllOffersMarkEveryRecordAndRedrawTheScreen) {
    Open();
    // The level panel is shown and given a frame before the two offers are looked up and the level
    // icons are read.
    LevelAndScenePanelControl::instance()->Show();
    tw.Step();
    auto* levels = engine::FindObjectOfType<UnlockAllItems_Levels>();
    auto* maps = engine::FindObjectOfType<UnlockAllItems_Scenes>();
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(maps, nullptr);
    ASSERT_FALSE(Level(5)->isunlcok.get());

    // The price is read from the offer itself, so the test holds whatever price the scene carries.
    const int levelPrice = levels->unlockTypePanel->coin;
    User()->money = levelPrice;
    levels->unlockTypePanel->UnLockByCashBuy();
    EXPECT_EQ(User()->money.get(), 0);
    for (const auto& record : GameDataExtensions::GetDataList<LevelData>()) EXPECT_TRUE(record->isunlcok.get());
    EXPECT_FALSE(Icon(5)->islock);
    EXPECT_FALSE(levels->gameObject()->activeSelf());
    EXPECT_TRUE(maps->gameObject()->activeSelf());  // checked again: its maps are still locked

    // Enough for both offers: after the maps are paid for, levelPrice is left, which would cover
    // the levels again. The balance staying at levelPrice shows that owned levels cost nothing.
    User()->money = maps->unlockTypePanel->coin + levelPrice;
    maps->unlockTypePanel->UnLockByCashBuy();
    levels->unlockTypePanel->UnLockByCashBuy();  // all levels are owned: nothing to pay
    EXPECT_EQ(User()->money.get(), levelPrice);
    for (const auto& b : SceneSelect::single->sceneButtons) {
        EXPECT_TRUE(b->Unlocked());
        EXPECT_FALSE(b->lockImage->gameObject()->activeSelf());
    }
    EXPECT_FALSE(maps->gameObject()->activeSelf());
}

TEST_F(MapLevelSelectTest, TheBackButtonClosesTheLevelPanelBeforeLeaving) {
    Open();
    LevelAndScenePanelControl* panel = LevelAndScenePanelControl::instance();
    panel->Show();
    EXPECT_TRUE(MainBackButton::NeedBackButton(""));
    // The action returns true both times, so the result does not tell the two cases apart. The
    // first call only closes the panel, and the second, with the panel closed, creates the
    // "changer" object.
    EXPECT_TRUE(MainBackButton::OnBackAction(panel, "Cover"));
    EXPECT_FALSE(panel->isShow);
    EXPECT_FALSE(engine::GameObject::Find("changer"));
    EXPECT_FALSE(MainBackButton::NeedBackButton(""));
    EXPECT_TRUE(MainBackButton::OnBackAction(panel, "Cover"));
    EXPECT_TRUE(engine::GameObject::Find("changer"));
}

TEST_F(MapLevelSelectTest, OpeningTheLevelsChoosesAndCentresTheCurrentLevel) {
    // The records are prepared before Open(), so that the screen is built with seven unlocked
    // levels and level 7 as the current one.
    for (int n = 1; n <= 7; ++n) Level(n)->isunlcok = true;
    Level(3)->weather = 3;
    Main::Sington()->GetUserData()->nowlevel = 7;
    Open();
    LevelAndScenePanelControl::instance()->Show();
    tw.Step();
    LevelIcon* seventh = Icon(7);
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(Level(3)->weatherSave.get(), 2);
    // The steps follow one after another: the icon is chosen by 0.1 s, the page is centred by 0.6
    // s, and the task panel is still hidden then but shown by 1.7 s.
    tw.StepSeconds(0.1);
    EXPECT_TRUE(seventh->choosed);
    tw.StepSeconds(0.5);
    auto* page = engine::GameObject::Find("Canvas/LevelPanel/Page")->GetComponent<engine::RectTransform>();
    const engine::Vector3 at =
        static_cast<engine::RectTransform*>(seventh->transform())->anchoredPosition3D();
    // The page moves opposite to the icon's place on it: an icon at (300, -120) is centred by a
    // page at (-300, 120).
    EXPECT_NEAR(page->anchoredPosition3D().x, -at.x, 1e-3);
    EXPECT_NEAR(page->anchoredPosition3D().y, -at.y, 1e-3);
    EXPECT_FALSE(Shown("TaskPanel"));
    tw.StepSeconds(1.1);
    EXPECT_TRUE(Shown("TaskPanel"));
    EXPECT_EQ(User()->nowlevel.get(), 7);
}

TEST_F(MapLevelSelectTest, AThreeStarCupAnimatesOnlyTheFirstTime) {
    Level(1)->isunlcok = true;
    Level(1)->nowStars = 3;
    Open();
    LevelAndScenePanelControl::instance()->Show();
    tw.Step();
    LevelIcon* icon = Icon(1);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->cup->activeSelf());
    // A celebration burst to play under the icon once the cup has landed.
    engine::GameObject* burst = engine::GameObject::Create("Congratulation");
    // The burst is a template, so it stays inactive; what appears under the icon is a copy of it.
    burst->SetActive(false);
    burst->AddComponent<engine::RectTransform>();
    burst->AddComponent<engine::Image>();
    auto* frames = burst->AddComponent<UiAnimation>();
    frames->lSprites = {std::make_shared<engine::Sprite>()};
    frames->fSep = 5;  // one long frame: the copy is still there when the test looks
    engine::GameObject::Create("UIParticles")->AddComponent<UIParticlesManage>()->congratulationParticle = frames;
    // Counted before the animation ends, so that one more child afterwards can only be the burst.
    const int parts = icon->transform()->childCount();
    tw.StepSeconds(1.5);
    EXPECT_TRUE(icon->cup->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("levelShowCupAnim1", 0), 1);
    EXPECT_EQ(icon->transform()->childCount(), parts + 1);

    // The scene is loaded again, so the earlier icon pointer must not be used and Icon(1) is asked
    // anew. One frame is enough here, where the first visit needed the animation to finish.
    Open();  // a later visit shows the cup at once
    LevelAndScenePanelControl::instance()->Show();
    tw.Step();
    EXPECT_TRUE(Icon(1)->cup->activeSelf());
}

TEST_F(MapLevelSelectTest, PlaySpendsOneStaminaPointOnceAndDrives) {
    Open();
    PPSystem* stamina = PPSystem::Instance();
    ASSERT_NE(stamina, nullptr);
    stamina->nowPP = 3;
    LevelSelect* levels = engine::FindObjectOfType<LevelSelect>();
    ASSERT_NE(levels, nullptr);
    levels->OnPlay();
    // The second call comes while 2 points are still left, so it is not a lack of stamina that
    // stops it from spending. 3 points become 2, not 1.
    levels->OnPlay();
    EXPECT_EQ(stamina->nowPP, 2);
    // Play does not load the driving scene directly: it leaves the name for the loading scene to
    // go to.
    EXPECT_EQ(Loading::loadName, "ingame");
}

}  // namespace
