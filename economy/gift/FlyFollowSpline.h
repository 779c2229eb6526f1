#pragma once
// Moves its object along a spline at a steady speed: from a start fraction, forwards or back,
// each frame, late frame or physics step, with the spline kit's end behaviour (stop, wrap, or run
// back and forth). Raises `overEvents` once it has run the path. The object's rotation is left
// alone.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "kits/spline/Spline.h"

class FlyFollowSpline : public engine::Script {
public:
    enum class UpdateType { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

    engine::Ref<kits::Spline> Spline;
    kits::SplineClamping Clamping = kits::SplineClamping::Clamp;
    float InitialF = 0.0f;
    float Speed = 1.0f;
    bool Forward = true;
    UpdateType UpdateIn = UpdateType::Update;
    bool needTransformPointFlag = true;

    float mTF = 0.0f;
    bool isMoving = false;
    engine::Vector3 targetPos, targetTan, targetUp;
    engine::Event overEvents;

    float TF() const { return mTF; }
    void SetTF(float tf) { mTF = tf; }
    int Dir() const { return Forward ? 1 : -1; }
    void SetDir(int value) { Forward = value >= 0; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void ReStart();
    void MoveOver();

    static void Describe(engine::TypeBuilder<FlyFollowSpline>& t);

private:
    engine::Routine WaitForSpline();
    void Step(float dt);
    void Place();
};
