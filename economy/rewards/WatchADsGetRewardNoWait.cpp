/*
 * Offers a rewarded video with no watch limit. Each frame it polls readiness and swaps the two
 * buttons; a tap opens the show guard and asks for the video, and an accepted report raises
 * OnReward, whose listeners act on the reward. A report has to pass both the half-second pause
 * after the last reward and the guard.
 */
#include "economy/rewards/WatchADsGetRewardNoWait.h"

#include "economy/rewards/RewardVideo.h"
#include "economy/rewards/WatchAdGetReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"

void WatchADsGetRewardNoWait::Start() {
    if (watchAdButton) {
        engine::Ref<WatchADsGetRewardNoWait> self(this);
        watchAdButton->onClick.AddListener([self] {
            if (self) self->OnWatchVideo();
        });
    }
    nowAdState = RewardVideo::IsReady();
    FreshButtonState();
}

void WatchADsGetRewardNoWait::Update() {
    nowAdState = RewardVideo::IsReady();
    FreshButtonState();
    // Unscaled time keeps the pause at half a second of real time even when the game is slowed or
    // stopped.
    if (keepTime > 0.0f) keepTime -= engine::Time::unscaledDeltaTime;
}

void WatchADsGetRewardNoWait::FreshButtonState() {
    WatchAdGetReward::ToggleButton(watchAdButton.get(), nowAdState);
    WatchAdGetReward::ToggleButton(noAdButton.get(), !nowAdState);
}

void WatchADsGetRewardNoWait::OnWatchVideo() {
    show_.Open();
    RewardVideo::Watch(this);
}

void WatchADsGetRewardNoWait::OnRewardAdCompleted() {
    engine::Log(gameObject()->name + "OnRewardAdCompleted");
    // The pause is tested first, and a report refused by it never reaches Take, so an open show
    // stays open for a later report.
    if (keepTime > 0.0f || !show_.Take()) return;
    keepTime = 0.5f;
    // Opened ahead of OnReward, so what the listeners store while it is raised falls inside the
    // transaction.
    engine::PrefsTransaction reward;
    nowAdState = RewardVideo::IsReady();
    FreshButtonState();
    OnReward.Invoke();
}

void WatchADsGetRewardNoWait::Describe(engine::TypeBuilder<WatchADsGetRewardNoWait>& t) {
    t.Base<SDKComponent>();
    t.Field("watchAdButton", &WatchADsGetRewardNoWait::watchAdButton);
    t.Field("noAdButton", &WatchADsGetRewardNoWait::noAdButton);
    t.Field("OnReward", &WatchADsGetRewardNoWait::OnReward);
    t.Method("OnWatchVideo", &WatchADsGetRewardNoWait::OnWatchVideo);
    t.Method("FreshButtonState", &WatchADsGetRewardNoWait::FreshButtonState);
}
