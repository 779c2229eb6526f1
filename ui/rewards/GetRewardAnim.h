#pragma once
// A reward label that rises, flies to the on-screen anchor of its kind and fades out there. Each
// play clones the label template (whose text the caller has just written), so several labels may
// fly at once; the clone owns its tweens and is destroyed at the end. Everything runs on real
// time, so labels still fly while the game is paused. Callers apply the reward themselves,
// `animTime` seconds of real time after PlayAnim.
#include "economy/rewards/FinalPosition.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/tween/Ease.h"

namespace engine {
class Transform;
}

class GetRewardAnim : public engine::Script {
public:
    FinalPosition::PositionType positionType = FinalPosition::PositionType::Money;
    engine::Ref<engine::Transform> targetText;  // the label template, normally inactive
    float animTime = 2.0f;
    float moveUpDistance = 40.0f;
    float moveUpTimePecent = 0.5f;              // share of animTime spent rising
    float disappearTimepesent = 0.1f;           // share spent fading, when the label has a canvas group
    kits::Ease loopType = kits::Ease::OutExpo;  // the ease of the flight

    // Starts the effect on a new clone and returns at once; nothing without a template.
    void PlayAnim();
    // The flight and the fade of a clone; each stage starts the next when it completes.
    void Anim2(engine::Transform* clone);
    void Anim3(engine::Transform* clone);

    static void Describe(engine::TypeBuilder<GetRewardAnim>& t);

private:
    // The settings a clone flies with, copied at play time so the clone finishes its flight
    // even when this component goes away first.
    struct Flight {
        FinalPosition::PositionType positionType;
        float animTime;
        float moveUpTimePecent;
        float disappearTimepesent;
        kits::Ease ease;
    };
    Flight CurrentFlight() const;
    static void FlyToAnchor(const Flight& flight, engine::Transform* clone);
    static void FadeOut(const Flight& flight, engine::Transform* clone);
};
