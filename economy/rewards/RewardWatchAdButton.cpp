#include "economy/rewards/RewardWatchAdButton.h"

#include "economy/rewards/NoAdMessage.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

void RewardWatchAdButton::Awake() {
    SetAdState();
}

void RewardWatchAdButton::Update() {
    adStateFlag = RewardVideo::IsReady();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

void RewardWatchAdButton::SetAdState() {
    using Toggle = WatchAdButtonWithTwoStates;
    if (adStateNoAvailableText) Toggle::ToggleActive(adStateNoAvailableText->gameObject(), !adStateFlag);
    if (adStateAvailableText) Toggle::ToggleActive(adStateAvailableText->gameObject(), adStateFlag);
    Toggle::ToggleActive(adStateAvailableObj.get(), adStateFlag);
    Toggle::ToggleActive(adStateNoAvailableObj.get(), !adStateFlag);
    if (adStateImage) {
        adStateImage->sprite = adStateFlag ? availableSprite : noAvailableSprite;
        if (isSetNativeSize) adStateImage->SetNativeSize();
    }
    preAdStateFalg = adStateFlag;
}

void RewardWatchAdButton::OnClickWatchVideo() {
    if (RewardVideo::IsReady()) {
        show_.Open();
        if (availableAction) availableAction();
        if (availableActionButton) availableActionButton(this);
        return;
    }
    if (noAvailableAction) noAvailableAction();
    if (noAvailableActionButton) noAvailableActionButton(this);
    if (showNoVailableAdDialog && isShowNoAD) NoAdMessage::Show(gameObject());
}

void RewardWatchAdButton::OnClickNoAvailableVideo() {
    NoAdMessage::Show(gameObject());
}

void RewardWatchAdButton::OnRewardAdCompleted() {
    if (!show_.Take()) {
        engine::LogWarning(gameObject()->name +
                           ": a reward with no video asked for, or a second one, is not paid");
        return;
    }
    // Whatever the owner pays for the video is stored together.
    engine::PrefsTransaction reward;
    if (finishWatchAdAction) finishWatchAdAction();
    if (finishWatchAdActionButton) finishWatchAdActionButton(this);
}

void RewardWatchAdButton::Describe(engine::TypeBuilder<RewardWatchAdButton>& t) {
    t.Base<SDKComponent>();
    t.Field("adStateAvailableText", &RewardWatchAdButton::adStateAvailableText);
    t.Field("adStateNoAvailableText", &RewardWatchAdButton::adStateNoAvailableText);
    t.Field("adStateAvailableObj", &RewardWatchAdButton::adStateAvailableObj);
    t.Field("adStateNoAvailableObj", &RewardWatchAdButton::adStateNoAvailableObj);
    t.Field("adStateImage", &RewardWatchAdButton::adStateImage);
    t.Field("availableSprite", &RewardWatchAdButton::availableSprite);
    t.Field("noAvailableSprite", &RewardWatchAdButton::noAvailableSprite);
    t.Field("isSetNativeSize", &RewardWatchAdButton::isSetNativeSize);
    t.Field("showNoVailableAdDialog", &RewardWatchAdButton::showNoVailableAdDialog);
    t.Field("isShowNoAD", &RewardWatchAdButton::isShowNoAD);
    t.Method("OnClickWatchVideo", &RewardWatchAdButton::OnClickWatchVideo);
    t.Method("SetAdState", &RewardWatchAdButton::SetAdState);
    t.Method("OnClickNoAvailableVideo", &RewardWatchAdButton::OnClickNoAvailableVideo);
}
