#include "economy/rewards/WatchAdButtonWithTwoStates.h"

#include "economy/rewards/NoAdMessage.h"
#include "economy/rewards/RewardVideo.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"

void WatchAdButtonWithTwoStates::ToggleActive(engine::GameObject* object, bool flag) {
    if (object && object->activeSelf() != flag) object->SetActive(flag);
}

void WatchAdButtonWithTwoStates::Start() {
    CheckAdState(true);
}

void WatchAdButtonWithTwoStates::Update() {
    CheckAdState(false);
}

void WatchAdButtonWithTwoStates::CheckAdState(bool ignorePreState) {
    bool ready = RewardVideo::IsReady();
    if (!ignorePreState && shownOnce_ && ready == shownReady_) return;
    shownReady_ = ready;
    shownOnce_ = true;
    ToggleActive(availableObject.get(), ready);
    ToggleActive(noAvailableObject.get(), !ready);
}

void WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState() {
    CheckAdState(false);
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
    if (!RewardVideo::IsReady()) {
        onNoAvailable.Invoke();
        return;
    }
    show_.Open();
    RewardVideo::Watch(this);
}

void WatchAdButtonWithTwoStates::OnNoAD() {
    NoAdMessage::Show(gameObject());
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
    if (!show_.Take()) {
        engine::LogWarning(gameObject()->name +
                           ": a reward with no video asked for, or a second one, is not paid");
        return;
    }
    CheckAdState(false);
    engine::PrefsTransaction reward;
    OnReward.Invoke();
}

void WatchAdButtonWithTwoStates::Describe(engine::TypeBuilder<WatchAdButtonWithTwoStates>& t) {
    t.Base<SDKComponent>();
    t.Field("availableObject", &WatchAdButtonWithTwoStates::availableObject);
    t.Field("noAvailableObject", &WatchAdButtonWithTwoStates::noAvailableObject);
    t.Field("OnReward", &WatchAdButtonWithTwoStates::OnReward);
    t.Field("onNoAvailable", &WatchAdButtonWithTwoStates::onNoAvailable);
    t.Method("OnClickWatchVideo", &WatchAdButtonWithTwoStates::OnClickWatchVideo);
    t.Method("CheckVidwoAdPreloadState", &WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState);
    t.Method("OnNoAD", &WatchAdButtonWithTwoStates::OnNoAD);
}
