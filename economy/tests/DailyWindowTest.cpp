// The shipped daily-bonus window on a wall clock moved by hand: what each day of the row pays and
// shows, the doubled video reward, each paid once, a clock set back, and the row kept in view.
#include "economy/daily/CalendarDay.h"
#include "economy/daily/CoinItem.h"
#include "economy/daily/DailyBonusControl.h"
#include "economy/daily/DailyPanelW.h"
#include "economy/daily/DayBonusData.h"
#include "economy/daily/DayLayoutMove.h"
#include "economy/rewards/RewardWatchAdButtonItem.h"
#include "economy/tests/EconomyFixture.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace economytest {
namespace {

constexpr std::int64_t kDay = 86400;

class DailyWindowTest : public EconomyTest {
public:
    DailyBonusControl* Open() {
        engine::GameObject* panel = engine::InstantiatePath("UIPrefab/DailyPanel");
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        tw.Step(1);
        return panel->GetComponent<DailyBonusControl>();
    }
    void Close(DailyBonusControl* window) {
        engine::Destroy(window->gameObject());
        tw.Step(1);
    }
    // The claim button's tap and a completed video through the window's own video button.
    static void TapClaim(DailyBonusControl* w) { w->getRewardButton->onClick.Invoke(); }
    void WatchDouble(DailyBonusControl* w) {
        adReady = true;
        tw.Step(1);
        w->watchAdToGetMoreReward->OnClickWatchVideo();
        VideoCompletes();
        VideoCompletes();  // the network repeats its report
    }
    int Coins() { return User()->money.get(); }
    static int Index() { return engine::Prefs::GetInt("DayNumber", -99); }
};

TEST_F(DailyWindowTest, EachDayPaysWhatItShowsOnceAndTheVideoDoublesIt) {
    DailyBonusControl* first = Open();
    ASSERT_NE(first, nullptr);
    auto* data = first->GetComponent<DayBonusData>();
    ASSERT_NE(data, nullptr);
    const size_t days = first->dayList.size();
    ASSERT_EQ(data->datDatas.size(), days);
    Close(first);

    // A run of every day of the row, then the day after the last, which starts it again.
    for (size_t k = 0; k <= days; ++k) {
        const size_t day = k % days;
        SCOPED_TRACE("day index " + std::to_string(day));
        DailyBonusControl* w = Open();
        ASSERT_EQ(Index(), static_cast<int>(day));
        const DayBonusData::dayData shown = w->GetComponent<DayBonusData>()->datDatas[day];
        auto* item = static_cast<CoinItem*>(w->dayList[day].get());
        EXPECT_EQ(item->nomalReward->text, "+" + std::to_string(shown.money));
        EXPECT_EQ(item->ADReward->text, "+" + std::to_string(shown.aDMoney));
        EXPECT_EQ(shown.aDMoney, 2 * shown.money);

        const int before = Coins();
        TapClaim(w);
        TapClaim(w);  // a second tap
        EXPECT_EQ(Coins(), before + shown.money);
        WatchDouble(w);
        EXPECT_EQ(Coins(), before + shown.money + shown.aDMoney);
        Close(w);

        // A second window the same day pays nothing more.
        DailyBonusControl* again = Open();
        TapClaim(again);
        WatchDouble(again);
        EXPECT_EQ(Coins(), before + shown.money + shown.aDMoney);
        // Stored at once: a restart reads the same coins.
        Restart();
        EXPECT_EQ(Coins(), before + shown.money + shown.aDMoney);
        Close(again);
        Away(kDay);
    }
}

TEST_F(DailyWindowTest, AClockSetBackBeginsNoNewDay) {
    DailyBonusControl* w = Open();
    TapClaim(w);  // day 0 claimed on New Year's Eve
    Close(w);
    const int paid = Coins();

    Away(-kDay);
    w = Open();
    EXPECT_EQ(Index(), 0);
    TapClaim(w);
    EXPECT_EQ(Coins(), paid) << "the day before the claim pays again";
    Close(w);

    Away(kDay);  // the claim's own day again
    w = Open();
    TapClaim(w);
    EXPECT_EQ(Coins(), paid);
    Close(w);

    Away(kDay);  // New Year's Day: the run goes on
    w = Open();
    EXPECT_EQ(Index(), 1);
    TapClaim(w);
    EXPECT_GT(Coins(), paid);
}

TEST_F(DailyWindowTest, TheRowSlidesTodayIntoViewAndStaysPutWhenItFits) {
    engine::Prefs::SetInt("DayNumber", 3);
    engine::Prefs::SetInt("NowDay", static_cast<int>(CalendarToday()));  // opened on a claimed day
    DailyBonusControl* w = Open();
    auto* move = w->GetComponent<DayLayoutMove>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->TargetIndex(), 3);
    engine::Transform* row = move->LayoutRoot.get();
    const float start = move->LayoutRootX;
    tw.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(row->localPosition().x, start) << "the slide waits for the layout";
    tw.StepSeconds(0.1f + DayLayoutMove::kSlideTime + 0.1f);
    // Day 3 now stands where the row's own start plus the offset is (the view's middle).
    const float day3 = w->dayList[3]->transform()->localPosition().x;
    const float left = static_cast<float>(move->horizontalLayoutGroup->padding.left);
    EXPECT_LT(row->localPosition().x, start);
    EXPECT_NEAR(row->localPosition().x + day3 - left, start + move->offset_XX, 1e-3);

    // Early days keep the first half-view in place: the target is never below showNumber / 2.
    engine::Prefs::SetInt("DayNumber", -1);
    EXPECT_EQ(move->TargetIndex(), 2);

    // A row that fits in view does not scroll.
    move->showNumber = static_cast<int>(w->dayList.size());
    move->FreshPosition();
    EXPECT_FALSE(w->GetComponentInChildren<engine::ScrollRect>(true)->enabled());
}

TEST_F(DailyWindowTest, FreshDataWritesTheAuthoredAmountsIntoTheDays) {
    DailyBonusControl* w = Open();
    auto* data = w->GetComponent<DayBonusData>();
    data->datDatas[1].money = 7;
    data->datDatas[1].aDMoney = 14;
    data->datDatas[1].dayname = "TWO";
    data->datDatas.resize(3);  // a list shorter than the row leaves the rest as it is
    data->FreshData();
    auto* day1 = static_cast<CoinItem*>(w->dayList[1].get());
    EXPECT_EQ(day1->nomalReward->text, "+7");
    EXPECT_EQ(day1->ADReward->text, "+14");
    EXPECT_EQ(day1->dayText->text, "TWO");
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "DayBonusData"));
    EXPECT_EQ(static_cast<CoinItem*>(w->dayList[4].get())->nomalReward->text, "+500");
}

}  // namespace
}  // namespace economytest
