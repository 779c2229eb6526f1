/*
 * Reads the amount from the label's own text, then runs pay, count, rise, fade and reset as one
 * timed chain. playAnimation starts a coroutine, whose callback starts the tweens and books the
 * reset by name. The reset moves the label back relative to where it stands, so it has to follow a
 * finished rise.
 */
#include "levels/freeride/FreeModeReward.h"

#include <string>

#include "core/Main.h"
#include "core/records/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"
#include "ui/UITween.h"
#include "ui/rewards/NumberShowWithAnim.h"

void FreeModeReward::Start() {
    if (!rewardText) return;
    try {
        // The leading number is what counts, so "250 pts" gives 250, while text that starts with
        // no number, or with one too big for an int, throws.
        money = std::stoi(rewardText->text);
    } catch (const std::exception&) {
        engine::LogWarning(gameObject()->name + ": the reward text \"" + rewardText->text + "\" is no amount; it pays 0",
                           this);
        money = 0;
    }
}

// The callback is taken by value so that the coroutine owns it while suspended.
engine::Routine FreeModeReward::DoAnim(int from, int to, float time, std::function<void()> callback) {
    co_await NumberShowWithAnim::DoAnim(rewardText, from, to, time, std::move(callback));
}

void FreeModeReward::playAnimation() {
    if (kits::AudioManager* audio = kits::AudioManager::Instance()) audio->PlaySound("GetReward");
    // Paid before the count starts, so the balance does not depend on the animation reaching its
    // end.
    if (std::shared_ptr<UserData> user = Main::Sington() ? Main::Sington()->GetUserData() : nullptr)
        user->money += money;
    engine::Ref<FreeModeReward> self(this);
    std::function<void()> counted = [self] {
        if (!self) return;
        engine::Transform* label = self->transform();
        kits::TweenLocalMoveY(label, label->localPosition().y + kRise, kRiseSeconds);
        const engine::Color clear(1, 1, 1, 0);
        if (self->rewardText) kits::TweenColor(self->rewardText.get(), clear, kFadeSeconds);
        if (auto* image = self->GetComponent<engine::Image>()) kits::TweenColor(image, clear, kFadeSeconds);
        // From the start of the count, the rise ends at 3 seconds and the fade at 3.5, so the
        // reset at 4.5 comes after both.
        self->Invoke("reverseAnimationPosition", kResetAfter);
    };
    StartCoroutine(DoAnim(0, money, kCountSeconds, counted));
}

void FreeModeReward::reverseAnimationPosition() {
    UITween::HideTween("freeModeReward");
    if (rewardText) rewardText->color = engine::Color::white();
    if (auto* image = GetComponent<engine::Image>()) image->color = engine::Color::white();
    engine::Transform* label = transform();
    kits::TweenLocalMoveY(label, label->localPosition().y - kRise, kDropSeconds);
}

void FreeModeReward::Describe(engine::TypeBuilder<FreeModeReward>& t) {
    t.Base<engine::Script>();
    t.Field("rewardText", &FreeModeReward::rewardText);
    t.Field("money", &FreeModeReward::money);
    t.Method("playAnimation", &FreeModeReward::playAnimation);
    t.Method("reverseAnimationPosition", &FreeModeReward::reverseAnimationPosition);
}
