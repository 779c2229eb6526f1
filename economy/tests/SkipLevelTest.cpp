// Skipping a level by rewarded video, and the offer's visibility.
#include "core/TimeManager.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "economy/skip/NextLevelIsUnlock.h"
#include "economy/skip/SkipLevelButton.h"
#include "economy/skip/WatchADsToSkipLevel.h"
#include "economy/tests/EconomyFixture.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"

namespace economytest {
namespace {

// The tests start on level 7 with level 8 locked, inside the driving scene.
class SkipLevel : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Enter("ingame");
    }
    // The fail panel's offer: an owner-routed button driven by the skip component.
    RewardWatchAdButton* MakeOffer() {
        engine::GameObject* object = engine::GameObject::Create("SkipOffer");
        auto* button = object->AddComponent<RewardWatchAdButton>();
        // The link must be set before the Step below, because NextLevelIsUnlock decides in the
        // first frame whether the offer stays visible.
        object->AddComponent<WatchADsToSkipLevel>()->watchADToSkipLevel = button;
        object->AddComponent<NextLevelIsUnlock>();
        tw.Step();
        return button;
    }
};

TEST_F(SkipLevel, ACompletedViewUnlocksTheNextLevelAndPlaysIt) {
    RewardWatchAdButton* offer = MakeOffer();
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    adReady = true;
    tw.Step();
    // Frozen time must not carry over into the level that the skip loads; the last check expects
    // the scale back at 1.
    TimeManager::SetScale(0.0f);  // paused on the fail panel
    offer->OnClickWatchVideo();
    EXPECT_FALSE(Main::Sington()->GetNowLevelData(8)->isunlcok);  // nothing before the view completes
    EXPECT_EQ(Loading::loadName, "");
    VideoCompletes();
    // A repeat that skipped again would move on from level 8 to 9.
    VideoCompletes();
    EXPECT_TRUE(Main::Sington()->GetNowLevelData(8)->isunlcok);
    EXPECT_EQ(engine::Prefs::GetInt("level8_isunlcok"), 1);
    EXPECT_EQ(User()->nowlevel.get(), 8);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_nowlevel"), 8);
    EXPECT_EQ(Loading::loadName, "ingame");
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
}

TEST_F(SkipLevel, OnlyTheLevelBeingPlayedWhenTheVideoWasAskedForIsSkipped) {
    engine::GameObject* object = engine::GameObject::Create("SkipButton");
    auto* skip = object->AddComponent<SkipLevelButton>();
    tw.Step();
    EXPECT_EQ(object->transform()->localScale().x, 0.0f);  // hidden without a video
    adReady = true;
    tw.Step();
    EXPECT_EQ(object->transform()->localScale().x, 1.0f);
    skip->OnClick();
    // The skip belongs to level 7, where the button was tapped. Its completion unlocks level 8,
    // but the player is already there, so nowlevel must stay 8 and not advance to 9.
    User()->nowlevel = 8;  // moved on meanwhile
    VideoCompletes();
    EXPECT_TRUE(Main::Sington()->GetNowLevelData(8)->isunlcok);
    EXPECT_EQ(User()->nowlevel.get(), 8);
    VideoCompletes();  // a repeat skips nothing further
    EXPECT_EQ(User()->nowlevel.get(), 8);
}

TEST_F(SkipLevel, NoOfferWhereSkippingMakesNoSense) {
    struct Case {
        const char* name;
        int level;
        bool freeRide;
        bool shown;
    };
    // The offer shows only when a next level exists, is still locked, and the player is not in
    // free ride. Level 7 qualifies because 8 is locked; the same level in free ride does not.
    for (Case c : {Case{"next locked", 7, false, true}, Case{"next open", 8, false, false},
                   Case{"last level", 9, false, false}, Case{"free ride", 7, true, false}}) {
        SCOPED_TRACE(c.name);
        User()->nowlevel = c.level;
        // Level and mode are set before MakeOffer, since each new offer judges them in its first
        // frame.
        engine::Prefs::SetInt("IsFreeMode", c.freeRide ? 1 : 0);
        EXPECT_EQ(MakeOffer()->gameObject()->activeSelf(), c.shown);
    }
}

TEST_F(SkipLevel, OnTheLastLevelTheSkipGoesToTheTitleAndChangesNothing) {
    // There is no level 10 to unlock, so the completed view leads to "Cover" and leaves nowlevel
    // at 9.
    User()->nowlevel = 9;
    adReady = true;
    auto* skip = engine::GameObject::Create("SkipButton")->AddComponent<SkipLevelButton>();
    skip->OnClick();
    VideoCompletes();
    EXPECT_EQ(User()->nowlevel.get(), 9);
    EXPECT_EQ(Loading::loadName, "Cover");
}

}  // namespace
}  // namespace economytest
