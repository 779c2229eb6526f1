/*
 * Draws a mode button and carries its unlock through to play. Selecting the button runs
 * FreshModeInfo, which asks the subclass whether the mode is unlocked and, if not, gives the
 * unlock panel the price and callbacks. A finished unlock comes back through UnlockSuccess, which
 * stores it, redraws the button and posts a notification. The base PlayMode and SaveChangeMode
 * only log and notify; subclasses add the mode change and the route into the garage.
 */
#include "levels/modes/ModeSelectBaseButton.h"

#include "core/sceneflow/Loading.h"
#include "economy/garage/Garage.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"
#include "services/AnalyticsEvent.h"

namespace {

// Replaces every {0}. For "Unlock {0} Now?" and the name "Career", the match is at 7 and the
// search goes on from 13, behind the inserted name. A name that itself holds {0} is therefore not
// expanded again, which would never end.
std::string Format(const std::string& format, const std::string& name) {
    std::string out = format;
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + name.size()))
        out.replace(at, 3, name);
    return out;
}

}  // namespace

void ModeSelectBaseButton::Start() {
    FreshModeNameText();
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "PurchaseRewardEvent");
}

void ModeSelectBaseButton::OnDestroy() {
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

void ModeSelectBaseButton::PlayMode() {
    AnalyticsEvent::LogItemClickEvent(modeName + " Enter");
}

void ModeSelectBaseButton::SaveChangeMode() {
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "SetModeUI");
}

// Also renames the game object, so a lookup by object name must use `modeName`.
void ModeSelectBaseButton::FreshModeNameText() {
    gameObject()->name = modeName;
    for (const auto& text : modeNameTexts)
        if (text) text->text = modeName;
}

void ModeSelectBaseButton::FreshModeInfo() {
    FreshModeNameText();
    AnalyticsEvent::LogItemClickEvent(modeName + " Click");
    // Read once, so the lock items, the unlock offer and the text below agree with each other.
    const bool unlocked = isUnlock();
    UnlockTypePanel::ToggleOjectActive(lockStateItems, !unlocked);
    UnlockTypePanel::ToggleOjectActive(hasUnLockStateItems, unlocked);
    if (!unlocked && unLockType) {
        // The unlock can finish after this button is gone, so the callbacks hold a Ref and test it
        // before use.
        engine::Ref<ModeSelectBaseButton> self(this);
        auto unlockSuccess = [self] {
            if (self) self->UnlockSuccess();
        };
        unLockType->SetUnlockData(unLockItemPrice, Unlockable(), unlockSuccess);
        // Only here is PlayMode handed over as well, so that an unlock can lead straight into the
        // mode.
        if (autoEnterModeAfterUnlock)
            unLockType->SetUnlockSuccessCallback(unlockSuccess, [self] {
                if (self) self->PlayMode();
            });
        unLockType->SetUnlockAnalyticsAction(modeName);
    }
    if (unlockStateDescribleText)
        unlockStateDescribleText->text =
            Format(unlocked ? hasUnLockDescribleFormat : lockDescribleFormat, modeName);
}

// Mode info is refreshed only on selection; deselecting just swaps the two sets of flags.
void ModeSelectBaseButton::FreshSelectState(bool flag) {
    if (flag) FreshModeInfo();
    UnlockTypePanel::ToggleOjectActive(selectFlags, flag);
    UnlockTypePanel::ToggleOjectActive(unSelectFlags, !flag);
}

// The unlock is stored first because FreshModeInfo asks isUnlock() again; the other way round the
// button would be drawn as locked and offered once more. In a kind that keeps the empty
// SetIsUnlock nothing is stored.
void ModeSelectBaseButton::UnlockSuccess() {
    SetIsUnlock(true);
    FreshModeInfo();
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "PurchaseRewardEvent");
}

// Without a garage this only logs, and the caller's PlayMode carries on with its next step.
void ModeSelectBaseButton::PlayInGarage() {
    if (ozm::Garage* garage = ozm::Garage::single.get())
        garage->OnModePlay();
    else
        engine::LogError("No garage to play the chosen mode from");
}

void ModeSelectBaseButton::LoadGameScene(std::string_view sceneName) {
    Loading::LoadScene(sceneName, "Loading");
}

void ModeSelectBaseButton::Describe(engine::TypeBuilder<ModeSelectBaseButton>& t) {
    t.Base<engine::Script>();
    t.Field("debugUnlock", &ModeSelectBaseButton::debugUnlock);
    t.Field("modeName", &ModeSelectBaseButton::modeName);
    t.Field("modeNameTexts", &ModeSelectBaseButton::modeNameTexts);
    t.Field("autoEnterModeAfterUnlock", &ModeSelectBaseButton::autoEnterModeAfterUnlock);
    t.Field("unlockStateDescribleText", &ModeSelectBaseButton::unlockStateDescribleText);
    t.Field("lockDescribleFormat", &ModeSelectBaseButton::lockDescribleFormat);
    t.Field("hasUnLockDescribleFormat", &ModeSelectBaseButton::hasUnLockDescribleFormat);
    t.Field("unLockType", &ModeSelectBaseButton::unLockType);
    t.Field("unLockItemPrice", &ModeSelectBaseButton::unLockItemPrice);
    t.Field("lockStateItems", &ModeSelectBaseButton::lockStateItems);
    t.Field("hasUnLockStateItems", &ModeSelectBaseButton::hasUnLockStateItems);
    t.Field("selectFlags", &ModeSelectBaseButton::selectFlags);
    t.Field("unSelectFlags", &ModeSelectBaseButton::unSelectFlags);
    t.Method("PlayMode", &ModeSelectBaseButton::PlayMode);
    t.Method("UnlockSuccess", &ModeSelectBaseButton::UnlockSuccess);
    t.Method("PurchaseRewardEvent", &ModeSelectBaseButton::PurchaseRewardEvent);
    t.Method("FreshModeInfo", &ModeSelectBaseButton::FreshModeInfo);
}
