// The daily bonus on a wall clock moved by hand: which day is today's, once-per-day claims, the
// video reward, and the garage's once-a-day opening.
#include "economy/daily/CalendarDay.h"
#include "economy/daily/DailyBonusControl.h"
#include "economy/daily/DailyBonusCtrl.h"
#include "economy/daily/DayItem.h"
#include "engine/ui/graphics/Image.h"
#include "economy/daily/OneDayItem.h"
#include "economy/tests/EconomyFixture.h"
#include "engine/prefs/Prefs.h"

namespace economytest {
namespace {

// Tests two daily windows whose progress lives in stored prefs and not in the window object, so a
// test closes one window, moves the clock with `Away` and opens another to see what the next day
// brings. With `DailyBonusControl`, opening settles today's index and claiming is a separate act;
// its items are replaced by `CountingDay`, which counts reward calls. With `DailyBonusCtrl`,
// opening also takes the day. The clock has to move before a window opens, since the day is worked
// out as the window starts. Steps in a table build on each other, so their order matters.
constexpr std::int64_t kDay = 86400;

// A day item that counts what it paid.
struct CountingDay : OneDayItem {
    int paid = 0, paidByVideo = 0, taken = 0;
    // Each flag adds 0 or 1, so the two counters tell a button claim from a video claim, and a
    // repeated payment shows as 2.
    void InvokeRewardEvent(bool n, bool a) override {
        paid += n;
        paidByVideo += a;
    }
    void SetToHasGet() override { ++taken; }
};

class DailyBonusTest : public EconomyTest {
public:
    // A window with `days` items, started as the panel stack would start it.
    DailyBonusControl* Open(int days = 7, DailyBonusControl::loopType loop = DailyBonusControl::loopType::restart) {
        auto* window = engine::GameObject::Create("DailyPanel")->AddComponent<DailyBonusControl>();
        // Set before the first frame, because the index is already settled when `Open` returns.
        window->dayLoop = loop;
        for (int i = 0; i < days; ++i) {
            auto* day = engine::GameObject::Create("Day" + std::to_string(i))->AddComponent<CountingDay>();
            day->transform()->SetParent(window->transform(), false);
            window->dayList.emplace_back(day);
        }
        tw.Step(1);
        return window;
    }
    // The fallback of -99 can't be mistaken for a real index, so a key that was never written
    // fails the comparison.
    static int Index() { return engine::Prefs::GetInt("DayNumber", -99); }
    // The cast is unchecked: it holds only for windows built by `Open`, whose items are
    // `CountingDay`.
    CountingDay* Item(DailyBonusControl* w, int i) { return static_cast<CountingDay*>(w->dayList[i].get()); }
};

TEST(CalendarDay, CountsDaysAcrossNewYearAndLeapDays) {
    // Days are counted from 1 January 1970 as day 0. New Year's Eve 2026 and the next day are
    // 20818 and 20819, and 29 February 2028 takes a number of its own, 21243, before 1 March.
    struct Case {
        int y, m, d;
        std::int64_t day;
    } cases[] = {{1970, 1, 1, 0}, {2026, 12, 31, 20818}, {2027, 1, 1, 20819}, {2028, 2, 29, 21243}, {2028, 3, 1, 21244}};
    for (const Case& c : cases) {
        engine::LocalDateTime local;
        local.year = c.y;
        local.month = c.m;
        local.day = c.d;
        EXPECT_EQ(CalendarDayOf(local), c.day) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST_F(DailyBonusTest, TheDayIndexFollowsTheCalendar) {
    // First run ever: the first item is today's.
    DailyBonusControl* w = Open();
    EXPECT_EQ(Index(), 0);
    w->OnClickGetRewards();  // claimed on 31 December
    engine::Destroy(w->gameObject());

    struct Step {
        // Seconds since the previous step, not since the start of the test.
        std::int64_t away;
        bool claim;
        int index;
        const char* what;
    } steps[] = {
        {kDay, true, 1, "next day (1 January): the run goes on across New Year"},
        {kDay, false, 2, "next day, opened without a claim"},
        {0, false, 2, "same day, opened again: the index does not move twice"},
        {0, true, 2, "same day, claimed now"},
        {2 * kDay, false, 0, "two days later: the run starts again"},
    };
    for (const Step& s : steps) {
        Away(s.away);
        DailyBonusControl* again = Open();
        EXPECT_EQ(Index(), s.index) << s.what;
        if (s.claim) again->OnClickGetRewards();
        engine::Destroy(again->gameObject());
        tw.Step(1);
    }
}

TEST_F(DailyBonusTest, TheEndOfTheRowRestartsOrStays) {
    for (auto loop : {DailyBonusControl::loopType::restart, DailyBonusControl::loopType::continueLastDay}) {
        // Index 5 is the last of six items and the last claim was yesterday, so today would be
        // index 6, past the end: `restart` wraps to 0 and `continueLastDay` stays at 5.
        engine::Prefs::SetInt("DayNumber", 5);
        engine::Prefs::SetInt("NowDay", static_cast<int>(CalendarToday()) - 1);
        // Both passes run on the same clock day. The mark left by the first would keep the second
        // from moving the index.
        engine::Prefs::DeleteKey(DailyBonusControl::kIndexMovedOnKey);
        DailyBonusControl* w = Open(6, loop);
        EXPECT_EQ(Index(), loop == DailyBonusControl::loopType::restart ? 0 : 5);
        engine::Destroy(w->gameObject());
        tw.Step(1);
    }
}

TEST_F(DailyBonusTest, EachRewardIsPaidOncePerDay) {
    DailyBonusControl* w = Open();
    int seen = 0;
    // The event is static and outlives the window, while the lambda holds a reference to the local
    // `seen`; it has to be removed before the test returns.
    int listener = DailyBonusControl::OnGetReward.Add([&] { ++seen; });

    w->OnClickGetRewards();
    w->OnClickGetRewards();        // a second tap
    w->DelayOnClickGetRewards();   // a delayed claim after the first
    EXPECT_EQ(Item(w, 0)->paid, 1);
    EXPECT_TRUE(DailyBonusControl::HasGotNomalReward());
    EXPECT_FALSE(DailyBonusControl::HasGotAdsReward());

    w->FinishWatchAd();
    w->FinishWatchAd();  // the video's report comes twice
    EXPECT_EQ(Item(w, 0)->paidByVideo, 1);
    EXPECT_TRUE(DailyBonusControl::HasGotAdsReward());
    // One notice for the button claim and one for the video; the refused repeats raise none.
    EXPECT_EQ(seen, 2);

    // A second window the same day pays nothing more.
    DailyBonusControl* second = Open();
    second->OnClickGetRewards();
    second->FinishWatchAd();
    EXPECT_EQ(Item(second, 0)->paid + Item(second, 0)->paidByVideo, 0);
    DailyBonusControl::OnGetReward.Remove(listener);
}

TEST_F(DailyBonusTest, VideoFirstLeavesTheButtonRewardToTake) {
    DailyBonusControl* w = Open();
    // The two rewards have separate flags, so taking the video first must leave the button claim
    // open.
    w->FinishWatchAd();
    EXPECT_EQ(Item(w, 0)->paidByVideo, 1);
    EXPECT_FALSE(DailyBonusControl::HasGotNomalReward());
    w->OnClickGetRewards();
    EXPECT_EQ(Item(w, 0)->paid, 1);
}

TEST_F(DailyBonusTest, AClaimIsStoredAtOnce) {
    DailyBonusControl* w = Open();
    w->OnClickGetRewards();
    // In the store itself, not only in the cache in front of it.
    auto stored = [&](const char* key) {
        const engine::PrefsValue* v = backing->Find(key);
        // A missing key or a value of another type gives -1, which matches neither expected
        // number.
        return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : -1;
    };
    EXPECT_EQ(stored("HasGotReward"), 1);
    EXPECT_EQ(stored("NowDay"), static_cast<int>(CalendarToday()));
}

TEST_F(DailyBonusTest, TheGarageOpensTheWindowOncePerDay) {
    // Asking also marks the day as entered: the first call each day answers true and later ones
    // false, so a second caller on the same day would change the outcome.
    EXPECT_TRUE(DailyBonusControl::TodayIsFirstEnterGame());
    EXPECT_FALSE(DailyBonusControl::TodayIsFirstEnterGame());
    Away(kDay);
    EXPECT_TRUE(DailyBonusControl::TodayIsFirstEnterGame());
}

TEST_F(DailyBonusTest, ADayWrittenByTheOldDayOfYearClockStartsTheRowAgain) {
    // Read as a day count, 365 lies far before 20818, today's number, so the gap is more than one
    // day and the row restarts at 0 instead of going on to 4.
    engine::Prefs::SetInt("NowDay", 365);
    engine::Prefs::SetInt("DayNumber", 3);
    Open();
    EXPECT_EQ(Index(), 0);
}

// The older five-day window, where the visit itself is the claim.
class OlderDailyWindowTest : public EconomyTest {
public:
    DailyBonusCtrl* Visit() {
        auto* window = engine::GameObject::Create("DailyBonusCanvas")->AddComponent<DailyBonusCtrl>();
        for (int i = 0; i < window->days; ++i) {
            engine::GameObject* o = engine::GameObject::Create("Day" + std::to_string(i));
            o->transform()->SetParent(window->transform(), false);
            auto text = [&](const char* name) {
                auto* t = engine::GameObject::Create(name)->AddComponent<engine::Text>();
                t->transform()->SetParent(o->transform(), false);
                return t;
            };
            auto image = [&](const char* name) {
                auto* im = engine::GameObject::Create(name)->AddComponent<engine::Image>();
                im->transform()->SetParent(o->transform(), false);
                return im;
            };
            engine::Text* day = text("Day");
            engine::Text* money = text("Money");
            engine::Image* coin = image("Coin");
            engine::Image* taken = image("Taken");
            taken->gameObject()->SetActive(false);
            o->SetActive(false);  // filled before it wakes, as a template would be
            auto* item = o->AddComponent<DayItem>();
            item->day = day;
            item->money = money;
            item->image = coin;
            item->hasImage = taken;
            // Gives every day its own amount, 100 for the first and 300 for the third, so a text
            // taken from the wrong day is noticed.
            item->coins = 100 * (i + 1);
            o->SetActive(true);
            window->list.emplace_back(item);
        }
        tw.Step(1);
        EXPECT_EQ(window->transform()->localPosition().y, -10000.0f);  // out of view at first
        tw.StepSeconds(1.1f);
        EXPECT_EQ(window->transform()->localPosition().y, 0.0f);
        return window;
    }
    static int Shown() { return engine::Prefs::GetInt(DailyBonusCtrl::kShownDayKey, -99); }
};

TEST_F(OlderDailyWindowTest, EachVisitedDayMovesOnceAndAMissedDayStartsAgain) {
    // The clock-back step must not overwrite the last visited day. Visits on days 0 and 1 are
    // followed by one back on day 0, then one on day 2; that is one day after day 1, so the row
    // goes on to index 2.
    struct Step {
        std::int64_t away;
        int shown;
        bool animates;  // today's day turns to "TODAY" and shows its coins taken
        const char* what;
    } steps[] = {
        {0, 0, true, "first visit"},
        {0, 0, false, "same day again"},
        {kDay, 1, true, "next day, across New Year"},
        {-kDay, 1, false, "clock set back"},
        {2 * kDay, 2, true, "the day after"},
        {kDay, 3, true, "next day"},
        {kDay, 4, true, "last day"},
        {kDay, 0, true, "after the last day the row starts over"},
        {2 * kDay, 0, true, "a missed day starts the row again"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Away(s.away);
        DailyBonusCtrl* window = Visit();
        EXPECT_EQ(Shown(), s.shown);
        // The step with the clock set back is exempt: whether that day counts as taken is left
        // open.
        EXPECT_TRUE(DailyBonusCtrl::IsGot() || s.away < 0);
        DayItem* today = window->list[static_cast<size_t>(s.shown)].get();
        // Compares two truths, so a repeat visit that wrongly turns the day to "TODAY" fails as
        // well.
        EXPECT_EQ(today->day->text == "TODAY", s.animates);
        tw.StepSeconds(1.1f);
        EXPECT_TRUE(today->hasImage->gameObject()->activeSelf());
        EXPECT_EQ(today->money->text, s.animates ? "+" + std::to_string(today->coins) : "");
        for (int k = 0; k < s.shown; ++k) EXPECT_TRUE(window->list[static_cast<size_t>(k)]->hasImage->gameObject()->activeSelf());
        // The last day has no following item to look at; on the others, the next day must not be
        // marked taken yet.
        if (s.shown + 1 < window->days)
            EXPECT_FALSE(window->list[static_cast<size_t>(s.shown + 1)]->hasImage->gameObject()->activeSelf());
        window->Close();
        tw.Step(1);
    }
}

}  // namespace
}  // namespace economytest
