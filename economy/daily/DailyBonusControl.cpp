/*
 * Runs the daily-bonus window from stored integers: the last claim day, the day index, the day it
 * last moved and one flag per reward. Start settles which day is current, binds the two buttons
 * and draws the row. Both reward paths meet in GetRewards, which stores the claim, starts the
 * item's animation and has FreshDayState redraw the row when that ends. Only CheckIsNewDay moves
 * the index and clears the flags.
 */
#include "economy/daily/DailyBonusControl.h"

#include <string>

#include "economy/daily/CalendarDay.h"
#include "economy/daily/OneDayItem.h"
#include "economy/rewards/RewardWatchAdButtonItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "kits/notify/NotificationCenter.h"
#include "services/SDKManager.h"

namespace {
// A stored day written by the older day-of-year clock (1..366) or never written reads as "long
// ago": no run continues from it.
std::int64_t StoredDay(std::string_view key) { return engine::Prefs::GetInt(key, 0); }
}  // namespace

// CheckIsNewDay comes first because FreshDayState draws from the values it may have just reset.
// The callbacks test their Ref, so a call arriving after the window is destroyed does nothing.
void DailyBonusControl::Start() {
    CheckIsNewDay();
    if (auto* video = watchAdToGetMoreReward.get()) {
        engine::Ref<DailyBonusControl> self(this);
        video->finishWatchAdAction = [self] {
            if (self) self->FinishWatchAd();
        };
        video->availableActionButton = [self](RewardWatchAdButtonItem* target) {
            if (self) self->OnClickWatchVideo(target);
        };
    }
    if (auto* button = getRewardButton.get()) {
        engine::Ref<DailyBonusControl> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClickGetRewards();
        });
    }
    FreshDayState();
}

// The run depends on claims, not on openings. After a claim on day 100 and an opening without a
// claim on 101, an opening on 102 finds 102 - 100 = 2 and goes back to index 0.
void DailyBonusControl::CheckIsNewDay() {
    const std::int64_t today = CalendarToday();
    const std::int64_t lastClaim = StoredDay(NowDay);
    if (lastClaim == today) return;
    // Opened again today before a claim: the index already moved today.
    const std::int64_t movedOn = engine::Prefs::GetInt(kIndexMovedOnKey, 0);
    if (movedOn == today && engine::Prefs::GetInt(DayNumber, -1) >= 0) return;
    // A clock set back behind the last claim or the last move begins no new day: clearing the
    // flags there would pay the same day twice. The row waits until the calendar passes it again.
    if (today < lastClaim || today < movedOn) {
        engine::LogWarning("DailyBonusControl: the clock is behind the last daily bonus day; no new day", this);
        return;
    }

    engine::PrefsTransaction day;
    engine::Prefs::SetInt(HasGotReward, 0);
    engine::Prefs::SetInt(HasGotADsReward, 0);
    const int count = static_cast<int>(dayList.size());
    int c = engine::Prefs::GetInt(DayNumber, -1);
    // At the end of the row c is set one step before its target, so that the + 1 below lands on
    // it. In a row of 7 with c = 6, restart gives -1 and then 0; continueLastDay gives 5 and then
    // 6 if yesterday was claimed.
    if (c + 1 >= count && count > 0) c = dayLoop == loopType::restart ? -1 : count - 2;
    // A first use (c = -1) and a gap of anything but one day both give index 0.
    c = (c < 0 || today - lastClaim != 1) ? 0 : c + 1;
    if (count > 0 && c >= count) c = count - 1;
    engine::Prefs::SetInt(DayNumber, c);
    engine::Prefs::SetInt(kIndexMovedOnKey, static_cast<int>(today));
}

// Scale 0 hides a widget without deactivating its object; a missing widget is skipped.
void DailyBonusControl::SetScale(engine::Component* target, float scale) {
    if (target) target->transform()->SetLocalScale({scale, scale, scale});
}

// Null means that the index is outside the row or its slot is empty, so callers must test the
// result.
OneDayItem* DailyBonusControl::Today() const {
    const int i = engine::Prefs::GetInt(DayNumber, 0);
    if (i < 0 || i >= static_cast<int>(dayList.size())) {
        engine::LogWarning("DailyBonusControl: day " + std::to_string(i) + " is not in the row of " +
                               std::to_string(dayList.size()),
                           this);
        return nullptr;
    }
    return dayList[static_cast<size_t>(i)].get();
}

// Draws from stored values only, so it can run at opening and again after a claim. When both
// rewards are taken, today gets SetToHasGet first and SetTodayChoosed after it.
void DailyBonusControl::FreshDayState() {
    const int i = engine::Prefs::GetInt(DayNumber, 0);
    const bool button = HasGot_NomalReward();
    const bool video = HasGot_ADsReward();
    // Visits indexes 0 to last inclusive and skips empty slots. With today at 3, i - 1 reaches
    // days 0, 1 and 2; with today at 0 it reaches none.
    auto each = [&](int last, auto fn) {
        for (int k = 0; k <= last && k < static_cast<int>(dayList.size()); ++k)
            if (OneDayItem* item = dayList[static_cast<size_t>(k)].get()) fn(*item);
    };
    OneDayItem* today = Today();
    if (!button) {
        each(i - 1, [](OneDayItem& item) { item.SetToHasGet(); });
        if (today) today->SetTodayChoosed();
        SetScale(watchAdToGetMoreReward.get(), 1);
        SetScale(getRewardButton.get(), 1);
    } else if (!video) {
        if (today) today->SetGetNomalReward(false);
        each(i - 1, [](OneDayItem& item) { item.SetToHasGet(); });
        if (today) {
            today->SetTodayChoosed();
            today->SetWatchAds();
        }
        SetScale(watchAdToGetMoreReward.get(), 1);
        SetScale(getRewardButton.get(), 0);
    } else {
        if (today) today->SetGetNomalReward(false);
        each(i, [](OneDayItem& item) { item.SetToHasGet(); });
        if (today) today->SetTodayChoosed();
        SetScale(watchAdToGetMoreReward.get(), 0);
        SetScale(getRewardButton.get(), 0);
    }
}

void DailyBonusControl::OnClickGetRewards() {
    if (HasGot_NomalReward()) return;
    GetRewards(true, false);
    if (auto* button = getRewardButton.get()) button->SetEnabled(false);
}

// Pays once: the flag is stored with whatever the item's reward event pays, in one group of
// writes, before any animation; a second claim of the same reward finds the flag and pays nothing.
void DailyBonusControl::GetRewards(bool nomalReward, bool watchAdsReward) {
    OneDayItem* item = Today();
    if (!item) return;
    // nomalReward decides alone: when it is true, the video reward is neither checked nor paid,
    // whatever the second argument says.
    const std::string& flag = nomalReward ? HasGotReward : HasGotADsReward;
    if (engine::Prefs::GetInt(flag, 0) != 0) {
        engine::Log("DailyBonusControl: today's reward was taken already", this);
        return;
    }
    {
        engine::PrefsTransaction claim;
        item->InvokeRewardEvent(nomalReward, !nomalReward && watchAdsReward);
        engine::Prefs::SetInt(flag, 1);
        engine::Prefs::SetInt(NowDay, static_cast<int>(CalendarToday()));
    }
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "FreshRedPointSymbol");
    engine::Ref<DailyBonusControl> self(this);
    // The animation may end after the window is gone. The redraw, FreshCheckState and OnGetReward
    // are then skipped, but the payment is already stored.
    auto after = [self] {
        if (!self) return;
        self->FreshDayState();
        kits::NotificationCenter::DefaultCenter().PostNotification(self.get(), "FreshCheckState");
        if (OnGetReward.size() > 0) OnGetReward.Call();
    };
    if (nomalReward)
        item->GetNomalReward(after);
    else
        item->GetADsReward(after);
}

// GetRewards reads the flag again when the delay is over, so a claim made in between is not paid
// twice. The string must stay equal to the method's name.
void DailyBonusControl::OnClickGetRewards_Delay(float delayTime) {
    if (!HasGot_NomalReward()) Invoke("DelayOnClickGetRewards", delayTime);
}

void DailyBonusControl::DelayOnClickGetRewards() { GetRewards(true, false); }

// Pays nothing itself: the reward comes from FinishWatchAd, which Start binds to the video
// button's finishWatchAdAction.
void DailyBonusControl::OnClickWatchVideo(RewardWatchAdButtonItem* target) {
    if (SDKManager* services = SDKManager::Instance()) services->WatchRewardAd(target);
}

void DailyBonusControl::FinishWatchAd() {
    GetRewards(false, true);
    if (auto* video = watchAdToGetMoreReward.get()) video->SetEnabled(false);
}

bool DailyBonusControl::HasGot_NomalReward() const { return engine::Prefs::GetInt(HasGotReward, 0) != 0; }
bool DailyBonusControl::HasGot_ADsReward() const { return engine::Prefs::GetInt(HasGotADsReward, 0) != 0; }

// These static forms need no window but read fixed keys, so they agree with the members above only
// while the window keeps its default key names.
bool DailyBonusControl::HasGotNomalReward() { return engine::Prefs::GetInt("HasGotReward", 0) != 0; }
bool DailyBonusControl::HasGotAdsReward() { return engine::Prefs::GetInt(kHasGotAdsRewardKey, 0) != 0; }

// Asking uses up the answer: the first call on a day stores that day, and later calls get false.
bool DailyBonusControl::TodayIsFirstEnterGame() {
    const int today = static_cast<int>(CalendarToday());
    if (engine::Prefs::GetInt("IsFirstEnter_TodayData", 0) == today) return false;
    engine::Prefs::SetInt("IsFirstEnter_TodayData", today);
    return true;
}

// The order in which the children are found becomes the day order, because DayNumber is an index
// into dayList.
void DailyBonusControl::SearchDays() {
    dayList.clear();
    for (OneDayItem* item : gameObject()->GetComponentsInChildren<OneDayItem>(true)) dayList.emplace_back(item);
}

void DailyBonusControl::Describe(engine::TypeBuilder<DailyBonusControl>& t) {
    t.Base<engine::Script>();
    t.Field("dayLoop", &DailyBonusControl::dayLoop);
    t.Field("dayList", &DailyBonusControl::dayList);
    t.Field("watchAdToGetMoreReward", &DailyBonusControl::watchAdToGetMoreReward);
    t.Field("getRewardButton", &DailyBonusControl::getRewardButton);
    t.Field("NowDay", &DailyBonusControl::NowDay);
    t.Field("DayNumber", &DailyBonusControl::DayNumber);
    t.Field("HasGotReward", &DailyBonusControl::HasGotReward);
    t.Field("HasGotADsReward", &DailyBonusControl::HasGotADsReward);
    t.Method("OnClickGetRewards", &DailyBonusControl::OnClickGetRewards);
    t.Method("OnClickGetRewards_Delay", &DailyBonusControl::OnClickGetRewards_Delay);
    t.Method("DelayOnClickGetRewards", &DailyBonusControl::DelayOnClickGetRewards);
    t.Method("FinishWatchAd", &DailyBonusControl::FinishWatchAd);
    t.Method("SearchDays", &DailyBonusControl::SearchDays);
}
