/*
 * Polls readiness each frame and redraws only when it differs from what is shown. A tap asks
 * afresh: it either opens the show guard and runs the available hooks, or runs the no-ad hooks and
 * perhaps the tip. The completion report closes the guard and runs the finish hooks.
 */
#include "economy/rewards/RoutedRewardButton.h"

#include "economy/rewards/NoAdMessage.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

void RoutedRewardButton::Awake() {
    // Draws before any polling, so with adStateFlag at its default the button starts in its
    // not-ready look.
    SetAdState();
}

void RoutedRewardButton::Update() {
    adStateFlag = RewardVideo::IsReady();
    if (adStateFlag != preAdStateFalg) SetAdState();
}

void RoutedRewardButton::SetAdState() {
    using Toggle = WatchAdButtonWithTwoStates;
    if (adStateNoAvailableText) Toggle::ToggleActive(adStateNoAvailableText->gameObject(), !adStateFlag);
    if (adStateAvailableText) Toggle::ToggleActive(adStateAvailableText->gameObject(), adStateFlag);
    SetOwnLooks();
    if (adStateImage) {
        adStateImage->sprite = adStateFlag ? availableSprite : noAvailableSprite;
        if (SetsNativeSize()) adStateImage->SetNativeSize();
    }
    // Records what is now shown; without it Update would redraw every frame while the two flags
    // differ.
    preAdStateFalg = adStateFlag;
}

void RoutedRewardButton::OnClickWatchVideo() {
    if (RewardVideo::IsReady()) {
        // Opened before the hooks, because the owner asks for the video inside them and a report
        // arriving during that call must find the show open.
        show_.Open();
        if (availableAction) availableAction();
        RunButtonHook(Hook::Available);
        return;
    }
    if (noAvailableAction) noAvailableAction();
    RunButtonHook(Hook::NoAvailable);
    if (ShowsNoAdMessage()) NoAdMessage::Show(gameObject());
}

void RoutedRewardButton::OnClickNoAvailableVideo() {
    NoAdMessage::Show(gameObject());
}

void RoutedRewardButton::OnRewardAdCompleted() {
    // Taken before the finish hooks run, so a second report is refused even if it arrives while
    // they are running.
    if (!show_.Take()) {
        engine::LogWarning(gameObject()->name +
                           ": a reward with no video asked for, or a second one, is not paid");
        return;
    }
    // Whatever the owner pays for the video is stored together.
    engine::PrefsTransaction reward;
    if (finishWatchAdAction) finishWatchAdAction();
    RunButtonHook(Hook::Finish);
}
