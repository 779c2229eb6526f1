/*
 * Credits coins first, then schedules the visible effect. Both animated rewards meet in
 * CountReward, which pays through Credit, starts the label and leaves the number rolls to a
 * callback run after the label's time. A missing label ends the effect early, with the payment
 * already made. The delayed callback and the one given to the rolls run later, so they hold a Ref
 * to the component and test it before use.
 */
#include "economy/rewards/RewardResponses.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/Main.h"
#include "core/helpers/FloatText.h"
#include "core/records/UserData.h"
#include "core/sound/SoundSetting.h"
#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "economy/rewards/WatchAdGetReward.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tween/Tweens.h"
#include "ui/rewards/GetRewardAnim.h"
#include "ui/rewards/NumberShowWithAnim.h"

void RewardResponses::Start() {
    if (cashAnim) cashAnim->SetActive(false);
}

int RewardResponses::Credit(int coin) {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!user) {
        engine::LogError("No user record to credit " + std::to_string(coin) + " coins to");
        return 0;
    }
    // Opened before the balance changes and kept to the end of the function, so the write falls
    // inside its scope.
    engine::PrefsTransaction reward;
    user->money += coin;
    return user->money;
}

std::optional<int> RewardResponses::IntegerIn(std::string_view s, const engine::Object* context) {
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character that does not fit, so the end check is what rejects
    // "12a". A leading plus sign, a leading space and a number too large for int are refused too,
    // while "-5" passes.
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) {
        engine::LogWarning("Reward panel text '" + std::string(s) + "' is not a whole number", context);
        return std::nullopt;
    }
    return value;
}

GetRewardAnim* RewardResponses::Label() const {
    // Null both when no object is set and when it lacks the component. AfterLabel uses the pointer
    // unchecked, so callers must test it first.
    return cashAnim ? cashAnim->GetComponent<GetRewardAnim>() : nullptr;
}

void RewardResponses::AfterLabel(GetRewardAnim* label, std::function<void()> then) {
    label->PlayAnim();
    kits::Tweens::DelayedCall(label->animTime, std::move(then), true).SetOwner(this);
}

void RewardResponses::CoinReward(int coin) {
    Credit(coin);
    GetRewardAnim* label = Label();
    // Without a label or its text there is nothing to wait for, so the sound plays at once.
    if (!label || !cashAnimText) {
        SoundSetting::PlaySound("Buy");
        return;
    }
    cashAnimText->text = "+" + std::to_string(coin);
    AfterLabel(label, [] { SoundSetting::PlaySound("Buy"); });
}

void RewardResponses::CoinRewardWithAnim(float pesent) {
    if (!TargetText) {
        engine::LogError("CoinRewardWithAnim needs the panel's reward text", this);
        return;
    }
    // A panel whose reward number is unreadable pays nothing rather than a guess.
    const std::optional<int> reward = IntegerIn(TargetText->text, this);
    if (!reward) return;
    // The fraction is dropped: a reward of 75 at pesent 0.5 gives 37.5 and pays 37. The share
    // itself goes on unrounded, for the multiplier.
    CountReward(*reward, static_cast<int>(std::trunc(static_cast<double>(*reward) * pesent)), pesent);
}

void RewardResponses::CoinCountRewardWithAnim(int targetReward) {
    // An unreadable reward counts as 0 here instead of stopping the payment, because the amount
    // paid does not depend on it; only the start of the roll does.
    const int reward = TargetText ? IntegerIn(TargetText->text, this).value_or(0) : 0;
    CountReward(reward, targetReward, std::nullopt);
}

void RewardResponses::CountReward(int reward, int paid, std::optional<float> share) {
    // The balance after the credit, so stored - paid is the balance before it. If 1000 coins
    // become 1075, an unreadable total rolls from 1000 to 1075.
    const int stored = Credit(paid);
    if (cashAnimText) cashAnimText->text = "+" + std::to_string(paid);
    GetRewardAnim* label = Label();
    if (!label) return;
    engine::Ref<RewardResponses> self(this);
    AfterLabel(label, [self, reward, paid, stored, share] {
        if (!self) return;
        SoundSetting::PlaySound("Buy");
        // Handed to both rolls, so ToggleWatchAdButton has to tolerate being called twice.
        auto done = [self] {
            if (self) self->ToggleWatchAdButton();
        };
        if (self->TargetText) {
            SoundSetting::PlaySound("GetReward");
            self->StartCoroutine(DoAnim(self->TargetText, reward, reward + paid, 2.0f, done));
        }
        if (self->TargetTotalText) {
            // A total the panel can no longer read rolls up to the stored coins instead.
            const int total = IntegerIn(self->TargetTotalText->text, self.get()).value_or(stored - paid);
            self->StartCoroutine(DoAnim(self->TargetTotalText, total, total + paid, 1.0f, done));
        }
        if (self->TargetMultiText && share) {
            const std::string& multi = self->TargetMultiText->text;
            // substr(1) would throw on an empty view, hence the check. The view points into the
            // text that is replaced below, so the number has to be parsed before the assignment.
            // "x2" leaves "2", and a share of 0.5 makes it 1.5 * 2 = 3.
            const std::string_view digits = multi.empty() ? std::string_view() : std::string_view(multi).substr(1);
            if (std::optional<int> factor = IntegerIn(digits, self.get()))
                self->TargetMultiText->text = "x" + FloatText::Format((*share + 1.0f) * static_cast<float>(*factor));
        }
    });
}

// Handles whichever of the two button components the object carries, and does nothing with
// neither. It only switches off, whatever its name suggests, so a repeated call asks for the same
// state again.
void RewardResponses::ToggleWatchAdButton() {
    if (auto* button = gameObject()->GetComponent<WatchAdGetReward>()) {
        button->SetEnabled(false);
        if (button->watchAdButton) WatchAdButtonWithTwoStates::ToggleActive(button->watchAdButton->gameObject(), false);
    }
    if (auto* button = gameObject()->GetComponent<WatchAdButtonWithTwoStates>()) {
        button->SetEnabled(false);
        WatchAdButtonWithTwoStates::ToggleActive(button->availableObject.get(), false);
    }
}

engine::Routine RewardResponses::DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time,
                                        std::function<void()> callback) {
    return NumberShowWithAnim::DoAnim(std::move(numberText), from, to, time, std::move(callback));
}

void RewardResponses::Describe(engine::TypeBuilder<RewardResponses>& t) {
    t.Base<engine::Script>();
    t.Field("cashAnim", &RewardResponses::cashAnim);
    t.Field("cashAnimText", &RewardResponses::cashAnimText);
    t.Field("TargetText", &RewardResponses::TargetText);
    t.Field("TargetTotalText", &RewardResponses::TargetTotalText);
    t.Field("TargetMultiText", &RewardResponses::TargetMultiText);
    // The names are strings kept apart from the members, so renaming a member in C++ does not
    // change them.
    t.Method("CoinReward", &RewardResponses::CoinReward);
    t.Method("CoinRewardWithAnim", &RewardResponses::CoinRewardWithAnim);
    t.Method("CoinCountRewardWithAnim", &RewardResponses::CoinCountRewardWithAnim);
    t.Method("ToggleWatchAdButton", &RewardResponses::ToggleWatchAdButton);
}
