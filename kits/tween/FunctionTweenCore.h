#pragma once
// A tween whose start and per-step work are given as functions: every value tween (a getter and
// a setter), shakes, custom float tweens and delayed calls are made this way.
#include <functional>

#include "kits/tween/TweenCore.h"

namespace kits {

class FunctionTweenCore final : public TweenCore {
public:
    struct Step {
        float eased;   // progress through the run after the ease (may overshoot 0..1)
        float linear;  // progress before the ease
        int loop;      // which run, from 0
    };
    std::function<void(TweenCore&)> startup;
    std::function<void(TweenCore&, const Step&)> apply;

protected:
    void Startup() override {
        if (startup) startup(*this);
    }
    void Apply(int loop, float time) override {
        if (apply) apply(*this, {Progress(loop, time), LinearProgress(loop, time), loop});
    }
};

}  // namespace kits
