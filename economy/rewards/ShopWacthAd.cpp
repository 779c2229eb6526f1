/*
 * Runs the coin video through a stored cooldown. Start picks the look from the stored flag, Update
 * counts down the wait and reopens the cycle, and a completed video pays, counts towards the cycle
 * and shows the waiting look. The fields wait and lastTime carry the countdown between these
 * steps.
 */
#include "economy/rewards/ShopWacthAd.h"

#include <cmath>
#include <string>

#include "core/records/GameDataExtensions.h"
#include "core/Main.h"
#include "economy/rewards/RewardCooldown.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/timers/TimerClock.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "ui/UITween.h"

namespace {

constexpr float kShopWait = 600.0f;

// One instance serves all callers, since it holds only settings; the counts and times live in
// preferences.
const RewardCooldown& ShopCooldown() {
    static const RewardCooldown cooldown("", 3, kShopWait);
    return cooldown;
}

}  // namespace

void ShopWacthAd::ShowReadyLook() {
    if (nowAdState) {
        UITween::SetTweenTarget("WatchAd");
        UITween::SetTweenHide("NoAdToWatch");
    } else {
        UITween::SetTweenHide("WatchAd");
        UITween::SetTweenTarget("NoAdToWatch");
    }
}

void ShopWacthAd::Start() {
    nowAdState = RewardVideo::IsReady();
    if (ShopCooldown().IsOpen()) {
        ShowReadyLook();
        UITween::SetTweenHide("Wait");
        return;
    }
    lastTime = ShopCooldown().LoadEnd();
    wait = true;
    UITween::SetTweenHide("WatchAd");
    UITween::SetTweenHide("NoAdToWatch");
    UITween::SetTweenTarget("Wait");
}

void ShopWacthAd::Update() {
    // Readiness is polled until it turns true and then held until a reward clears it. During a
    // wait only the flag changes; the look follows when the wait ends.
    if (!nowAdState && RewardVideo::IsReady()) {
        nowAdState = true;
        if (!wait) {
            UITween::SetTweenTarget("WatchAd");
            UITween::SetTweenHide("NoAdToWatch");
            UITween::SetTweenHide("Wait");
        }
    }
    if (!wait) return;
    double c = lastTime - TimerClock::Now();
    // Longer than the whole wait: the clock was set back while it ran; the mended end is used.
    if (c > kShopWait) {
        lastTime = ShopCooldown().LoadEnd();
        c = lastTime - TimerClock::Now();
    }
    // Whole minutes, rounded up: 61 seconds left shows 2, and 60 shows 1.
    if (text) text->text = std::to_string(static_cast<long long>(std::ceil(c / 60.0)));
    if (c <= 0.0) {
        wait = false;
        // Reopens the stored cycle too; clearing only the field would make the next Start find it
        // still closed.
        ShopCooldown().Open();
        ShowReadyLook();
        UITween::SetTweenHide("Wait");
    }
}

void ShopWacthAd::OnWatchVideo() {
    // Opened before the request, so a report that comes back during the call is still paid.
    show_.Open();
    RewardVideo::Watch(this);
}

void ShopWacthAd::ChangeCoin(int count) {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!GameDataExtensions::IsNullOrEmpty(user)) user->money += count;
}

void ShopWacthAd::OnRewardAdCompleted() {
    if (!show_.Take()) {
        engine::LogWarning(gameObject()->name +
                           ": a reward with no video asked for, or a second one, is not paid");
        return;
    }
    engine::Log(gameObject()->name + "OnRewardAdCompleted -> Add Coin Count :" + std::to_string(coinCount));
    {
        // The coins and the cooldown values are written within one transaction, whose block ends
        // before the looks change.
        engine::PrefsTransaction reward;
        ChangeCoin(coinCount);
        // CountVideo moves lastTime on each video but returns true only for the third, so wait
        // stays false after the first two.
        wait = ShopCooldown().CountVideo(lastTime);
    }
    // Makes Update poll again. In mid-cycle the "Wait" look set below therefore lasts only until
    // Update finds a video ready.
    nowAdState = false;
    UITween::SetTweenHide("WatchAd");
    UITween::SetTweenHide("NoAdToWatch");
    UITween::SetTweenTarget("Wait");
}

void ShopWacthAd::Describe(engine::TypeBuilder<ShopWacthAd>& t) {
    t.Base<SDKComponent>();
    t.Field("text", &ShopWacthAd::text);
    t.Field("coinCount", &ShopWacthAd::coinCount);
    t.Method("OnWatchVideo", &ShopWacthAd::OnWatchVideo);
    t.Method("ChangeCoin", &ShopWacthAd::ChangeCoin);
}
