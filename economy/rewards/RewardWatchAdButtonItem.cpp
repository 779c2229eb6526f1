#include "economy/rewards/RewardWatchAdButtonItem.h"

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

void RewardWatchAdButtonItem::Awake() {
    SetAdState();
}

void RewardWatchAdButtonItem::Update() {
    adStateFlag = RewardVideo::IsReady();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

void RewardWatchAdButtonItem::SetAdState() {
    using Toggle = WatchAdButtonWithTwoStates;
    if (adStateNoAvailableText) Toggle::ToggleActive(adStateNoAvailableText->gameObject(), !adStateFlag);
    if (adStateAvailableText) Toggle::ToggleActive(adStateAvailableText->gameObject(), adStateFlag);
    if (adStateImage) {
        adStateImage->sprite = adStateFlag ? availableSprite : noAvailableSprite;
        adStateImage->SetNativeSize();
    }
    preAdStateFalg = adStateFlag;
}

void RewardWatchAdButtonItem::OnClickWatchVideo() {
    if (RewardVideo::IsReady()) {
        show_.Open();
        if (availableAction) availableAction();
        if (availableActionButton) availableActionButton(this);
        return;
    }
    if (noAvailableAction) noAvailableAction();
    if (noAvailableActionButton) noAvailableActionButton(this);
    if (showNoVailableAdDialog) NoAdMessage::Show(gameObject());
}

void RewardWatchAdButtonItem::OnClickNoAvailableVideo() {
    NoAdMessage::Show(gameObject());
}

void RewardWatchAdButtonItem::OnRewardAdCompleted() {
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

void RewardWatchAdButtonItem::Describe(engine::TypeBuilder<RewardWatchAdButtonItem>& t) {
    t.Base<SDKComponent>();
    t.Field("adStateAvailableText", &RewardWatchAdButtonItem::adStateAvailableText);
    t.Field("adStateNoAvailableText", &RewardWatchAdButtonItem::adStateNoAvailableText);
    t.Field("adStateImage", &RewardWatchAdButtonItem::adStateImage);
    t.Field("availableSprite", &RewardWatchAdButtonItem::availableSprite);
    t.Field("noAvailableSprite", &RewardWatchAdButtonItem::noAvailableSprite);
    t.Field("showNoVailableAdDialog", &RewardWatchAdButtonItem::showNoVailableAdDialog);
    t.Method("OnClickWatchVideo", &RewardWatchAdButtonItem::OnClickWatchVideo);
    t.Method("SetAdState", &RewardWatchAdButtonItem::SetAdState);
    t.Method("OnClickNoAvailableVideo", &RewardWatchAdButtonItem::OnClickNoAvailableVideo);
}
