/*
 * Swaps the icon's two objects by list readiness and replays an animation with a pause between
 * runs. Update starts a run and sets isPlaying; EndPlayAnimation clears it, restarts the timer and
 * shows the tween.
 */
#include "services/screens/MoreGameAnimation.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/tween/Tweens.h"
#include "services/SDKManager.h"
#include "services/screens/MoreGameButton.h"
#include "ui/UITween.h"
#include "ui/anim/UiAnimation.h"

namespace {
constexpr float kEndDelayForRepeats = 0.5f;
}

void MoreGameAnimation::Start() {
    // The first run plays in the first frame the list is ready.
    timer = timeDuration;
}

void MoreGameAnimation::Update() {
    const bool ready = SDKManager::IsMoreGamesListReady();
    MoreGameButton::ToggleActive(hasObject.get(), ready);
    MoreGameButton::ToggleActive(noObject.get(), !ready);
    // While the icon is hidden the timer stands still, so the pause counts visible time only.
    if (!hasObject || !hasObject->activeSelf()) return;
    timer += engine::Time::unscaledDeltaTime;
    // The comparison is strict: with 5 s, the timer starts at 5.0 and the first positive delta
    // passes it. It keeps growing during a run, so isPlaying is what stops a second start.
    if (isPlaying || timer <= timeDuration || !yoAnimation) return;
    isPlaying = true;
    // The end callback may come after this component is destroyed; the Ref then tests false and
    // nothing is touched.
    engine::Ref<MoreGameAnimation> self(this);
    auto end = [self] {
        if (self) self->EndPlayAnimation();
    };
    if (yoAnimation->loop == 0) {
        yoAnimation->PlayOnce(end, true);
    } else {
        // A repeating animation never reports its end: the shake follows shortly after the start.
        yoAnimation->PlayOnce(nullptr, true);
        kits::Tweens::DelayedCall(kEndDelayForRepeats, end, true);
    }
}

void MoreGameAnimation::EndPlayAnimation() {
    timer = 0.0f;
    isPlaying = false;
    UITween::ShowTween(uitweenname);
}

void MoreGameAnimation::Describe(engine::TypeBuilder<MoreGameAnimation>& t) {
    t.Base<engine::Script>();
    t.Field("hasObject", &MoreGameAnimation::hasObject);
    t.Field("noObject", &MoreGameAnimation::noObject);
    t.Field("timeDuration", &MoreGameAnimation::timeDuration);
    t.Field("yoAnimation", &MoreGameAnimation::yoAnimation);
    t.Field("uitweenname", &MoreGameAnimation::uitweenname);
    t.Method("EndPlayAnimation", &MoreGameAnimation::EndPlayAnimation);
}
