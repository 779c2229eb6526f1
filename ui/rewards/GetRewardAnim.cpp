/*
 * Runs a cloned label through three chained tweens: PlayAnim starts the rise, its completion calls
 * FlyToAnchor, and that one's completion calls FadeOut, which destroys the clone. The later stages
 * are static and receive a copied Flight, so they read nothing from the component. Each callback
 * holds a Ref to the clone and tests it first, because the clone may be destroyed between stages.
 */
#include "ui/rewards/GetRewardAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/UiTweens.h"

// Filled by position, so the order must match the members of Flight; loopType lands in ease.
GetRewardAnim::Flight GetRewardAnim::CurrentFlight() const {
    return {positionType, animTime, moveUpTimePecent, disappearTimepesent, loopType};
}

void GetRewardAnim::PlayAnim() {
    engine::Transform* source = targetText.get();
    if (!source) return;
    engine::GameObject* cloneObject =
        engine::Instantiate(source->gameObject(), source->position(), source->rotation());
    if (!cloneObject) return;
    cloneObject->SetActive(true);
    engine::Transform* clone = cloneObject->transform();
    clone->SetParent(source->parent(), true);
    // Set after the parent, so the clone ends at local scale 1 whatever the template or the
    // reparenting left.
    clone->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));

    // Taken before the tween starts: later changes to the fields affect the next play, not this
    // clone.
    const Flight flight = CurrentFlight();
    engine::Ref<engine::Transform> cloneRef(clone);
    // With the defaults the rise lasts 2 * 0.5 = 1 second and ends 40 units higher in world y.
    kits::TweenMoveY(clone, clone->position().y + moveUpDistance, animTime * moveUpTimePecent)
        .SetUpdate(true)
        .OnComplete([flight, cloneRef] {
            if (cloneRef) FlyToAnchor(flight, cloneRef.get());
        });
}

// Entered directly, this stage uses the component's settings of the moment, not those of an
// earlier PlayAnim.
void GetRewardAnim::Anim2(engine::Transform* clone) {
    FlyToAnchor(CurrentFlight(), clone);
}

void GetRewardAnim::Anim3(engine::Transform* clone) {
    FadeOut(CurrentFlight(), clone);
}

void GetRewardAnim::FlyToAnchor(const Flight& flight, engine::Transform* clone) {
    if (!clone) return;
    // The anchor is looked up when the rise ends, so one enabled meanwhile is the one reached.
    FinalPosition* anchor = FinalPosition::GetFinalPosition(flight.positionType);
    // Without an anchor the flight is skipped: the label fades where the rise left it, and the
    // effect ends sooner.
    if (!anchor) {
        FadeOut(flight, clone);
        return;
    }
    clone->SetParent(anchor->transform(), true);
    engine::Ref<engine::Transform> cloneRef(clone);
    // The flight gets what the other two shares leave: 2 * (1 - 0.5 - 0.1) = 0.8 seconds by
    // default. The two shares must therefore sum to less than 1.
    const float duration = flight.animTime * (1.0f - flight.moveUpTimePecent - flight.disappearTimepesent);
    kits::TweenMove(clone, anchor->transform()->position(), duration)
        .SetEase(flight.ease)
        .SetUpdate(true)
        .OnComplete([flight, cloneRef] {
            if (cloneRef) FadeOut(flight, cloneRef.get());
        });
}

// The game object passed in is destroyed when the fade completes, so pass a clone and not the
// template.
void GetRewardAnim::FadeOut(const Flight& flight, engine::Transform* clone) {
    if (!clone) return;
    engine::GameObject* object = clone->gameObject();
    engine::CanvasGroup* group = object->GetComponent<engine::CanvasGroup>();
    float duration = flight.animTime * flight.disappearTimepesent;
    if (!group) {
        // A label that brings no group of its own always fades in a tenth of the effect.
        group = object->AddComponent<engine::CanvasGroup>();
        duration = flight.animTime * 0.1f;
    }
    engine::Ref<engine::GameObject> objectRef(object);
    kits::TweenFade(group, 0.0f, duration).SetUpdate(true).OnComplete([objectRef] {
        if (objectRef) engine::Destroy(objectRef.get());
    });
}

void GetRewardAnim::Describe(engine::TypeBuilder<GetRewardAnim>& t) {
    t.Base<engine::Script>();
    t.Field("positionType", &GetRewardAnim::positionType);
    t.Field("targetText", &GetRewardAnim::targetText);
    t.Field("animTime", &GetRewardAnim::animTime);
    t.Field("moveUpDistance", &GetRewardAnim::moveUpDistance);
    t.Field("moveUpTimePecent", &GetRewardAnim::moveUpTimePecent);
    t.Field("disappearTimepesent", &GetRewardAnim::disappearTimepesent);
    t.Field("loopType", &GetRewardAnim::loopType);
    t.Method("PlayAnim", &GetRewardAnim::PlayAnim);
}
