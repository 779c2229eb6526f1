/*
 * Sends both entry points through PayWholeReward, which credits the coins with the base class's
 * helper, then leaves the sounds and rolls to a callback after the label's time. The inGame flag
 * travels along and decides which rewarded-ad component is switched off at the end. Without a
 * label the work stops after the credit, so neither the rolls nor the button change follow.
 */
#include "economy/rewards/RewardResponses_Old.h"

#include <cmath>
#include <string>

#include "core/sound/SoundSetting.h"
#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "economy/rewards/WatchAdGetReward.h"
#include "economy/rewards/WatchAdGetRewardInGame.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Text.h"
#include "ui/rewards/GetRewardAnim.h"

// Hides the base method instead of overriding it, as that one is not virtual: a C++ call through a
// RewardResponses pointer runs the base version, which pays the share.
void RewardResponses_Old::CoinRewardWithAnim(float pesent) { PayWholeReward(pesent, false); }

void RewardResponses_Old::CoinRewardWithAnimInGame(float pesent) { PayWholeReward(pesent, true); }

void RewardResponses_Old::HideWatchAdButton(bool inGame) {
    // The in-game component derives from WatchAdGetReward, so one pointer serves both cases.
    WatchAdGetReward* button = inGame ? GetComponent<WatchAdGetRewardInGame>() : GetComponent<WatchAdGetReward>();
    if (!button) return;
    // Switched off too: it would show its button again on its next frame.
    button->SetEnabled(false);
    if (button->watchAdButton) WatchAdButtonWithTwoStates::ToggleActive(button->watchAdButton->gameObject(), false);
}

void RewardResponses_Old::PayWholeReward(float pesent, bool inGame) {
    if (!TargetText) {
        engine::LogError("CoinRewardWithAnim needs the panel's reward text", this);
        return;
    }
    const std::optional<int> reward = IntegerIn(TargetText->text, this);
    if (!reward) return;
    const int r = *reward;
    const int stored = Credit(r);
    if (cashAnimText) cashAnimText->text = "+" + TargetText->text;
    GetRewardAnim* label = Label();
    if (!label) return;
    // Kept as a double so the fraction is dropped only after the addition: a reward of 75 at
    // pesent 0.5 rolls to trunc(112.5) = 112, while the credit above was the full 75.
    const double share = static_cast<double>(pesent) * r;
    engine::Ref<RewardResponses_Old> self(this);
    AfterLabel(label, [self, r, share, stored, inGame] {
        if (!self) return;
        SoundSetting::PlaySound("Buy");
        SoundSetting::PlaySound("GetReward");
        auto done = [self, inGame] {
            if (self) self->HideWatchAdButton(inGame);
        };
        self->StartCoroutine(DoAnim(self->TargetText, r, static_cast<int>(std::trunc(share + r)), 2.0f, done));
        if (self->TargetTotalText) {
            // An unreadable total starts from the balance before the credit.
            const int total = IntegerIn(self->TargetTotalText->text, self.get()).value_or(stored - r);
            self->StartCoroutine(
                DoAnim(self->TargetTotalText, total, static_cast<int>(std::trunc(share + total)), 1.0f, done));
        }
        if (self->TargetMultiText) {
            const std::string& multi = self->TargetMultiText->text;
            // Skips the leading character: "x2" gives 2 and becomes "x4". If no whole number
            // follows it, the text stays as it was.
            const std::string_view digits = multi.empty() ? std::string_view() : std::string_view(multi).substr(1);
            if (std::optional<int> factor = IntegerIn(digits, self.get()))
                self->TargetMultiText->text = "x" + std::to_string(2 * *factor);
        }
    });
}

void RewardResponses_Old::Describe(engine::TypeBuilder<RewardResponses_Old>& t) {
    t.Base<RewardResponses>();
    t.Method("CoinRewardWithAnim", &RewardResponses_Old::CoinRewardWithAnim);
    t.Method("CoinRewardWithAnimInGame", &RewardResponses_Old::CoinRewardWithAnimInGame);
}
