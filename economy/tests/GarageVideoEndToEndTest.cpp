// A garage paint bought with a rewarded video as a player meets it: the garage scene, the item's
// question, the ad network on this machine playing the video full screen, and the paint paid once.
#include "economy/tests/GarageFixture.h"
#include "economy/unlock/WatchAdToUnlockItem.h"
#include "engine/prefs/Prefs.h"
#include "kits/ads/LocalAdNetwork.h"
#include "kits/ads/LocalAdPanel.h"

namespace garagetest {
namespace {

class GarageVideoEndToEnd : public GarageTest {
public:
    GarageVideoEndToEnd() {
        RewardVideo::UseReadiness(nullptr);  // the network decides whether a video is there
        SDKManager::Instance();
    }
    ~GarageVideoEndToEnd() override { kits::LocalAdNetwork::Get().Reset(); }
    static bool AdOnScreen() {
        kits::LocalAdPanel* screen = engine::FindObjectOfType<kits::LocalAdPanel>();
        return screen && screen->fullScreen && screen->fullScreen->activeInHierarchy();
    }
};

TEST_F(GarageVideoEndToEnd, APaintBoughtWithAVideoPlaysThroughTheLocalNetworkAndPaysOnce) {
    Enter();
    garage->PaintClick();
    tw.StepSeconds(1.0);  // the network's first video has loaded
    TapItem(true, "car1_Paint5");
    const int money = User()->money.get();
    WatchAdToUnlockItem::sington->OnWatchAd();
    tw.Step();
    ASSERT_TRUE(AdOnScreen());
    EXPECT_EQ(engine::Prefs::GetInt("car1_Paint5_isunlcok", 0), 0) << "nothing before the video ends";
    tw.StepSeconds(6.0);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(engine::Prefs::GetInt("car1_Paint5_isunlcok", 0), 1);
    EXPECT_EQ(User()->money, money);
}

}  // namespace
}  // namespace garagetest
