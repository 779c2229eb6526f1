// The refill dialogs' rewarded videos as a player meets them: the ad network on this machine
// loads a video, shows it full screen with its countdown, and the reward comes back through the
// services to the dialog that asked.
#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "economy/dialogs/OilAddCanvas.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "economy/tests/EconomyFixture.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/widgets/Button.h"
#include "kits/ads/LocalAdNetwork.h"
#include "kits/ads/LocalAdPanel.h"

namespace economytest {
namespace {

class AdNetworkEndToEnd : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        RewardVideo::UseReadiness(nullptr);  // the real question: has the network a video?
        SDKManager::Instance();              // up from the start, as the splash screen brings it
    }
    void TearDown() override {
        kits::LocalAdNetwork::Get().Reset();
        EconomyTest::TearDown();
    }
    static kits::LocalAdPanel* Screen() { return engine::FindObjectOfType<kits::LocalAdPanel>(); }
    static bool AdOnScreen() {
        kits::LocalAdPanel* screen = Screen();
        return screen && screen->fullScreen && screen->fullScreen->activeInHierarchy();
    }
    // Taps the dialog's video button once the network has a video, and checks the ad is up.
    void StartVideo(RewardWatchAdButton* button) {
        tw.StepSeconds(1.0);
        ASSERT_TRUE(RewardVideo::IsReady());
        button->OnClickWatchVideo();
        tw.Step();
        ASSERT_TRUE(AdOnScreen());
    }
};

TEST_F(AdNetworkEndToEnd, FuelAndStaminaVideosPlayThroughTheLocalNetwork) {
    User()->gameOil = 0.0f;
    engine::Ref<OilAddCanvas> fuel(OilAddCanvas::Open());
    tw.Step();
    ASSERT_TRUE(fuel);
    StartVideo(fuel->WatchReward.get());
    tw.StepSeconds(6.0);  // watched to the end
    EXPECT_FALSE(AdOnScreen());
    EXPECT_FLOAT_EQ(User()->gameOil, 50.0f);
    EXPECT_FALSE(fuel);

    User()->gamePP = 2;
    engine::Ref<PPAdderCanvas> stamina(PPAdderCanvas::Open({}));
    tw.Step();
    ASSERT_TRUE(stamina);
    StartVideo(stamina->WatchReward.get());
    Screen()->closeButton->Press();  // the player leaves the video early: nothing is paid
    tw.StepSeconds(1.0);
    EXPECT_EQ(PPSystem::Instance()->nowPP, 2);
    ASSERT_TRUE(stamina);
    StartVideo(stamina->WatchReward.get());
    tw.StepSeconds(6.0);
    EXPECT_EQ(PPSystem::Instance()->nowPP, 10);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_gamePP"), 10);
    EXPECT_FALSE(stamina);
}

TEST_F(AdNetworkEndToEnd, AGarageCarUnlockedByAVideoThroughTheLocalNetwork) {
    UseData(R"({
      "UserData": { "_gdeSchema": "UserData", "money": 12000, "nowlevel": 7 },
      "WatchAd": { "_gdeSchema": "UnlockType", "TypeName": "WatchAd" },
      "carWatchAd": { "_gdeSchema": "Car", "money": 5000, "unlockType": "WatchAd" }
    })");
    auto* panel = engine::GameObject::Create("UnlockPanel")->AddComponent<UnlockTypePanel>();
    for (auto* root : {&panel->unlockTypesRoot, &panel->unlockTypeMaskRoot, &panel->coinUnlockRoot,
                       &panel->coinUnlockMaskRoot, &panel->watchUnlockRoot, &panel->watchUnlockMaskRoot,
                       &panel->giftUnlockRoot, &panel->giftUnlockMaskRoot})
        *root = engine::GameObject::Create("Part");
    panel->coinPriceText = engine::GameObject::Create("Price")->AddComponent<engine::Text>();
    std::shared_ptr<Car> car = GameDataExtensions::TryGetCustom<Car>("carWatchAd");
    panel->SetUnlockData(car, [car] { car->isunlcok = true; });  // as the garage sets it up
    tw.StepSeconds(1.0);
    panel->UnLockByWatchAd();
    tw.Step();
    ASSERT_TRUE(AdOnScreen());
    EXPECT_FALSE(car->isunlcok.get());
    tw.StepSeconds(6.0);
    EXPECT_TRUE(car->isunlcok.get());
    EXPECT_EQ(User()->money.get(), 12000);
}

}  // namespace
}  // namespace economytest
