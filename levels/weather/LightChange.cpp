/*
 * Builds one repeating colour tween at start, for the assigned light or else the one on its own
 * object; with neither, no tween is made.
 */
#include "levels/weather/LightChange.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"
#include "kits/tween/Tweens.h"

void LightChange::Start() {
    if (!slight) slight = GetComponent<engine::Light>();
    if (!slight) return;
    engine::Ref<engine::Light> light = slight;
    // The callbacks hold the light's reference, not the component, and test it at each call, as
    // the light may be gone by then.
    auto to = [light](engine::Color colour) {
        return kits::Tweens::To<engine::Color>([light] { return light ? light->color : engine::Color::white(); },
                                               [light](engine::Color c) {
                                                   if (light) light->color = c;
                                               },
                                               colour, kStepSeconds);
    };
    kits::Sequence cycle = kits::Tweens::NewSequence();
    cycle.Append(to(engine::Color::red())).Append(to(engine::Color::green())).Append(to(engine::Color::blue()));
    // One pass is three steps of 0.5 seconds, 1.5 in all; the next pass runs them backwards.
    cycle.SetLoops(-1, kits::LoopType::Yoyo);
    cycle.SetTarget(this);
}

void LightChange::Describe(engine::TypeBuilder<LightChange>& t) {
    t.Base<engine::Script>();
    t.Field("slight", &LightChange::slight);
}
