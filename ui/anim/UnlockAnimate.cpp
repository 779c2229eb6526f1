/*
 * Start records each icon's resting scale and shake schedules the pops by method name. Start must
 * run before the first pop, because the recorded scales are what the icons spring back to.
 */
#include "ui/anim/UnlockAnimate.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/tween/TransformTweens.h"

engine::Transform* UnlockAnimate::Item(size_t index) const {
    return index < list.size() ? list[index].get() : nullptr;
}

void UnlockAnimate::Start() {
    if (engine::Transform* t = Item(0)) s1 = t->localScale();
    if (engine::Transform* t = Item(1)) s2 = t->localScale();
    if (list.size() > 2)
        if (engine::Transform* t = Item(2)) s3 = t->localScale();
}

void UnlockAnimate::shake() {
    Invoke("Play2", 0.0f);
    Invoke("Play1", 0.1f);
    if (list.size() > 2) Invoke("Play3", 0.0f);
}

// Works from the recorded scale, not the present one, so repeated pops do not shrink the icon
// further: a scale of 2 jumps to 1 and springs back to 2.
void UnlockAnimate::Pop(size_t index, const engine::Vector3& scale) {
    engine::Transform* item = Item(index);
    if (!item) return;
    item->SetLocalScale(scale * 0.5f);
    kits::TweenScale(item, scale, kPopTime).SetEase(kits::Ease::OutElastic);
}

void UnlockAnimate::Describe(engine::TypeBuilder<UnlockAnimate>& t) {
    t.Base<engine::Script>();
    t.Field("list", &UnlockAnimate::list);
    t.Method("shake", &UnlockAnimate::shake);
    // These names must match the strings that shake gives to Invoke.
    t.Method("Play1", &UnlockAnimate::Play1);
    t.Method("Play2", &UnlockAnimate::Play2);
    t.Method("Play3", &UnlockAnimate::Play3);
}
