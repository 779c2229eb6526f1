#include "economy/rewards/WatchAdGetReward.h"

#include <cmath>

#include "economy/rewards/RewardCooldown.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/rewards/WatchAdGetRewardButtonEffect.h"
#include "economy/timers/CountdownText.h"
#include "economy/timers/TimerClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Text.h"

void WatchAdGetReward::ToggleButton(engine::Button* button, bool flag) {
    if (button && button->gameObject()->activeSelf() != flag) button->gameObject()->SetActive(flag);
}

void WatchAdGetReward::Start() {
    if (AddsButtonEffects()) {
        auto addEffect = [](engine::Button* button, bool animate) {
            if (!button) return;
            auto* effect = button->gameObject()->AddComponent<WatchAdGetRewardButtonEffect>();
            effect->IsAnimate = animate;
        };
        addEffect(watchAdButton.get(), true);
        addEffect(waitAdButton.get(), false);
        addEffect(noAdButton.get(), false);
    }
    if (watchAdButton) {
        engine::Ref<WatchAdGetReward> self(this);
        watchAdButton->onClick.AddListener([self] {
            if (self) self->OnWatchVideo();
        });
    }
    nowAdState = RewardVideo::IsReady();
    RewardCooldown cooldown(keyWord, watchTimes, waitTime);
    if (cooldown.IsOpen()) {
        wait = false;
    } else {
        lastTime = cooldown.LoadEnd();
        wait = true;
    }
    FreshButtonState();
}

void WatchAdGetReward::Update() {
    nowAdState = RewardVideo::IsReady();
    if (wait) {
        double c = lastTime - TimerClock::Now();
        // Longer than the whole wait: the clock was set back while it ran. The stored end is mended
        // (clamped to one wait from now), so the button never stalls for the time set back.
        if (c > waitTime) {
            lastTime = RewardCooldown(keyWord, watchTimes, waitTime).LoadEnd();
            c = lastTime - TimerClock::Now();
        }
        if (text) text->text = Countdown(c);
        if (c <= 0.0) {
            wait = false;
            RewardCooldown(keyWord, watchTimes, waitTime).Open();
        }
    }
    FreshButtonState();
    if (keepTime > 0.0f) keepTime -= engine::Time::unscaledDeltaTime;
}

std::string WatchAdGetReward::Countdown(double seconds) const {
    return CountdownText::MinutesSeconds(static_cast<float>(seconds));
}

void WatchAdGetReward::FreshButtonState() {
    ToggleButton(watchAdButton.get(), nowAdState && !wait);
    ToggleButton(noAdButton.get(), !nowAdState && !wait);
    ToggleButton(waitAdButton.get(), wait);
}

void WatchAdGetReward::OnWatchVideo() {
    show_.Open();
    RewardVideo::Watch(this);
}

void WatchAdGetReward::OnRewardAdCompleted() {
    engine::Log(gameObject()->name + "OnRewardAdCompleted");
    if (keepTime > 0.0f || !show_.Take()) return;
    keepTime = 0.5f;
    engine::PrefsTransaction reward;
    double end = 0.0;
    wait = RewardCooldown(keyWord, watchTimes, waitTime).CountVideo(end);
    nowAdState = RewardVideo::IsReady();
    lastTime = end;
    FreshButtonState();
    OnReward.Invoke();
}

void WatchAdGetReward::Describe(engine::TypeBuilder<WatchAdGetReward>& t) {
    t.Base<SDKComponent>();
    t.Field("keyWord", &WatchAdGetReward::keyWord);
    t.Field("watchAdButton", &WatchAdGetReward::watchAdButton);
    t.Field("waitAdButton", &WatchAdGetReward::waitAdButton);
    t.Field("noAdButton", &WatchAdGetReward::noAdButton);
    t.Field("text", &WatchAdGetReward::text);
    t.Field("watchTimes", &WatchAdGetReward::watchTimes);
    t.Field("waitTime", &WatchAdGetReward::waitTime);
    t.Field("OnReward", &WatchAdGetReward::OnReward);
    t.Field("autoAddWatchAdButtonEffect", &WatchAdGetReward::autoAddWatchAdButtonEffect);
    t.Method("OnWatchVideo", &WatchAdGetReward::OnWatchVideo);
    t.Method("FreshButtonState", &WatchAdGetReward::FreshButtonState);
}
