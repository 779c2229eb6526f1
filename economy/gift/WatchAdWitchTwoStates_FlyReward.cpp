/*
 * Polls the reward video's readiness every frame and swaps two objects when it changes,
 * `preAdStateFalg` remembering the state last drawn. A tap opens the guard `show_` and asks for
 * the video; the completion callback must take that opening before OnReward runs.
 */
#include "economy/gift/WatchAdWitchTwoStates_FlyReward.h"

#include "economy/rewards/RewardVideo.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

// `adStateFlag` starts false, so the button begins in its no-video look until the first Update
// asks.
void WatchAdWitchTwoStates_FlyReward::Awake() { SetAdState(); }

void WatchAdWitchTwoStates_FlyReward::Update() { CheckVidwoAdPreloadState(); }

void WatchAdWitchTwoStates_FlyReward::CheckVidwoAdPreloadState() {
    adStateFlag = RewardVideo::IsReady();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdWitchTwoStates_FlyReward::SetAdState() {
    // SetActive is called only on a real change; the second object is always given the opposite
    // state.
    if (availableObject && availableObject->activeSelf() != adStateFlag) availableObject->SetActive(adStateFlag);
    if (noAvailableObject && noAvailableObject->activeSelf() == adStateFlag) noAvailableObject->SetActive(!adStateFlag);
    preAdStateFalg = adStateFlag;
}

void WatchAdWitchTwoStates_FlyReward::OnClickWatchVideo() {
    // Asks again instead of relying on the flag from the last Update.
    if (RewardVideo::IsReady()) {
        // Opened before Watch, so that a completion arriving during that call is still accepted.
        show_.Open();
        RewardVideo::Watch(this);
    } else {
        onNoAvailable.Invoke();
    }
}

void WatchAdWitchTwoStates_FlyReward::OnRewardAdCompleted() {
    if (!show_.Take()) {
        engine::LogWarning("Gift video button: a reward with no video asked for is not paid", this);
        return;
    }
    CheckVidwoAdPreloadState();
    OnReward.Invoke();
}

void WatchAdWitchTwoStates_FlyReward::Describe(engine::TypeBuilder<WatchAdWitchTwoStates_FlyReward>& t) {
    t.Base<SDKComponent>();
    t.Field("availableObject", &WatchAdWitchTwoStates_FlyReward::availableObject);
    t.Field("noAvailableObject", &WatchAdWitchTwoStates_FlyReward::noAvailableObject);
    t.Field("onNoAvailable", &WatchAdWitchTwoStates_FlyReward::onNoAvailable);
    t.Field("OnReward", &WatchAdWitchTwoStates_FlyReward::OnReward);
    t.Method("OnClickWatchVideo", &WatchAdWitchTwoStates_FlyReward::OnClickWatchVideo);
    t.Method("SetAdState", &WatchAdWitchTwoStates_FlyReward::SetAdState);
}
