/*
 * Drives one position, `mTF`, along the spline and copies the resulting point to the transform.
 * ReStart rewinds it and lets a coroutine hold movement back until the spline is initialized;
 * after that the engine callback chosen by `UpdateIn` feeds Step, and MoveOver ends the run.
 */
#include "economy/gift/FlyFollowSpline.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/reflect/TypeBuilder.h"

void FlyFollowSpline::Start() { ReStart(); }

void FlyFollowSpline::ReStart() {
    mTF = InitialF;
    // The sign is dropped because direction lives in `Forward` alone: a Speed of -2 becomes 2 and
    // does not reverse the run.
    Speed = std::fabs(Speed);
    isMoving = false;
    // A wait left over from an earlier call must not place the object or start movement for this
    // run.
    StopAllCoroutines();
    if (!Spline) {
        // Without a spline Step returns early, so nothing moves until one is assigned.
        isMoving = true;
        return;
    }
    StartCoroutine(WaitForSpline());
}

engine::Routine FlyFollowSpline::WaitForSpline() {
    while (!Spline || !Spline->IsInitialized()) {
        // The spline can vanish between frames, so it is tested again after every wait.
        if (!Spline) co_return;
        co_await engine::NextFrame();
    }
    Place();
    isMoving = true;
}

void FlyFollowSpline::Place() {
    if (!Spline) return;
    targetPos = needTransformPointFlag ? Spline->Interpolate(mTF) : Spline->InterpolateLocal(mTF);
    targetTan = needTransformPointFlag ? Spline->GetTangent(mTF) : Spline->GetTangentLocal(mTF);
    targetUp = needTransformPointFlag ? Spline->GetUp(mTF) : Spline->GetUpLocal(mTF);
    transform()->SetPosition(targetPos);
}

void FlyFollowSpline::Step(float dt) {
    if (!isMoving || !Spline || !Spline->IsInitialized()) return;
    int direction = Dir();
    mTF = Spline->Move(mTF, direction, Speed * dt, Clamping);
    // Move may turn the direction round at an end, so it is stored for the next step.
    SetDir(direction);
    Place();
    // Only a clamped path ends; one that loops or turns at its ends has no last point to reach.
    if (Clamping == kits::SplineClamping::Clamp && mTF >= 0.99f) MoveOver();
}

void FlyFollowSpline::MoveOver() {
    // Cleared before the listeners run, so one that calls ReStart does not have its new run
    // stopped here.
    isMoving = false;
    overEvents.Invoke();
}

void FlyFollowSpline::Update() {
    if (UpdateIn == UpdateType::Update) Step(engine::Time::deltaTime);
}
void FlyFollowSpline::LateUpdate() {
    if (UpdateIn == UpdateType::LateUpdate) Step(engine::Time::deltaTime);
}
void FlyFollowSpline::FixedUpdate() {
    if (UpdateIn == UpdateType::FixedUpdate) Step(engine::Time::fixedDeltaTime);
}

void FlyFollowSpline::Describe(engine::TypeBuilder<FlyFollowSpline>& t) {
    t.Base<engine::Script>();
    t.Field("Spline", &FlyFollowSpline::Spline);
    t.Field("Clamping", &FlyFollowSpline::Clamping);
    t.Field("InitialF", &FlyFollowSpline::InitialF);
    t.Field("Speed", &FlyFollowSpline::Speed);
    t.Field("Forward", &FlyFollowSpline::Forward);
    t.Field("UpdateIn", &FlyFollowSpline::UpdateIn);
    t.Field("needTransformPointFlag", &FlyFollowSpline::needTransformPointFlag);
    t.Field("overEvents", &FlyFollowSpline::overEvents);
    t.Method("ReStart", &FlyFollowSpline::ReStart);
    t.Method("MoveOver", &FlyFollowSpline::MoveOver);
}
