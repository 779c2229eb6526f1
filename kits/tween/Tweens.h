#pragma once
// Making and controlling tweens in the current world.
//   Tweens::To<float>([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 2.0f);
//   Tweens::DelayedCall(1.0f, [] { ... });            // real time unless told otherwise
//   Tweens::Kill(transform);                          // by target or id
#include <functional>
#include <memory>

#include "kits/tween/FunctionTweenCore.h"
#include "kits/tween/Sequence.h"
#include "kits/tween/Tween.h"

namespace kits {

class Tweens {
public:
    // Tweens a value of a type with + - and * float (float, Vector2/3/4, Color) from what the
    // getter reads when the tween starts to `end`.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);

    // A float from `from` to `to`, handed to `onValue` at every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

    // Calls `callback` once after `delay` seconds (never inline, not even for 0). Its OnComplete
    // is the call; Kill(…, true) makes it at once.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool realTime = true);

    static Sequence NewSequence();

    // Free-standing tweens (not those inside sequences) whose id or target is the key.
    static int Kill(const TweenId& targetOrId, bool complete = false);
    static int Complete(const TweenId& targetOrId);
    static int Pause(const TweenId& targetOrId);
    static int Play(const TweenId& targetOrId);
    // Every tween and delayed call.
    static int KillAll(bool complete = false);
    // Every tween and delayed call whose target or owner the predicate claims; tweens with
    // neither are left running.
    static int KillOwnedBy(const std::function<bool(const engine::Object&)>& claims, bool complete = false);
    static bool IsTweening(const TweenId& targetOrId, bool alsoPaused = false);
    static int ActiveCount();

    // Hands a new tween to the current world's manager (logged and dead without a world).
    static Tween Start(std::shared_ptr<TweenCore> core);
};

template <class T>
Tween Tweens::To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    struct Values {
        T start{};
        T end{};
        T change{};
    };
    auto values = std::make_shared<Values>();
    values->end = end;
    auto core = std::make_shared<FunctionTweenCore>();
    core->duration = duration > 0.0f ? duration : 0.0f;
    core->startup = [values, getter = std::move(getter)](TweenCore& t) {
        values->start = getter();
        if (t.relative) values->end = values->start + values->end;
        values->change = values->end - values->start;
    };
    core->apply = [values, setter = std::move(setter)](TweenCore& t, const FunctionTweenCore::Step& s) {
        T value = values->start + values->change * s.eased;
        if (t.loopType == LoopType::Incremental) value = value + values->change * static_cast<float>(s.loop);
        setter(value);
    };
    return Start(core);
}

}  // namespace kits
