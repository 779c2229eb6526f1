/*
 * Moves a passenger from a dance loop to a walk along the points handed to WalkToTarget. The flag
 * walkToTarget gates Update, and nowPoint is the index of the point being walked to. Each frame
 * Update turns and steps the passenger, then Arrive decides whether the index moves on. The object
 * is deactivated when the points run out or when the current one is missing.
 */
#include "levels/props/DancePeople.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Animator.h"

engine::Animator* DancePeople::animator() const {
    return GetComponentInChildren<engine::Animator>(true);
}

// Each passenger joins the dance at its own point of the cycle, so the group does not move in step.
void DancePeople::Start() {
    PlayDance();
}

void DancePeople::PlayDance() {
    if (engine::Animator* a = animator()) a->Play("dance", -1, engine::Random::Range(0.0f, 0.9f));
}

void DancePeople::SetSpeed() {
    if (engine::Animator* a = animator()) a->speed = 1.0f;
}

void DancePeople::WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points) {
    walkPoints = points;
    // Only the last point is checked here, because the side test below needs it; a gap earlier in
    // the path ends the walk in Update.
    if (walkPoints.empty() || !walkPoints.back()) {
        engine::LogWarning(gameObject()->name + ": DancePeople has no path to walk; it boards at once", this);
        gameObject()->SetActive(false);
        return;
    }
    walkToTarget = true;
    if (engine::Animator* a = animator()) a->CrossFade("IdleWalk", 0.1f);
    engine::Transform* self = transform();
    engine::Transform* last = walkPoints.back().get();
    const int count = static_cast<int>(walkPoints.size());
    // Standing beyond the bus already: only the last two legs are left to walk.
    if (count >= 2 && last->InverseTransformPoint(self->position()).x > 0.0f) {
        // With five points this starts at index 3, so only points 3 and 4 are walked.
        nowPoint = count - 2;
        return;
    }
    if (engine::Transform* first = walkPoints.front().get()) {
        engine::Vector3 p = self->position();
        // The passenger jumps to the first point but keeps its own height, then a downward ray
        // sets it on the ground. If the ray hits nothing, the old height stays.
        self->SetPosition({first->position().x, p.y, first->position().z});
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(self->position(), -self->up(), hit)) self->SetPosition(hit.point);
    }
}

void DancePeople::Update() {
    if (!walkToTarget) return;
    if (nowPoint < 0 || nowPoint >= static_cast<int>(walkPoints.size()) || !walkPoints[nowPoint]) {
        walkToTarget = false;
        gameObject()->SetActive(false);
        return;
    }
    const float dt = engine::Time::deltaTime;
    engine::Transform* self = transform();
    const engine::Vector3 target = walkPoints[nowPoint]->position();
    engine::Vector3 flat = target - self->position();
    flat.y = 0;
    // Within 0.0001 units of the point there is no usable direction, so the yaw is left alone.
    if (flat.sqrMagnitude() > 1e-8f) {
        // Yaw is measured from +z towards +x, hence x before z: a target straight along +x gives
        // 90.
        float wantYaw = std::atan2(flat.x, flat.z) * engine::Mathf::Rad2Deg;
        float yaw = self->eulerAngles().y;
        // The turn is capped per frame; at a dt of 0.02 it is at most 6 degrees.
        float turned = engine::Mathf::MoveTowardsAngle(yaw, wantYaw, kTurnSpeed * dt);
        self->SetRotation(engine::Quaternion::Euler(0, turned, 0));
    }
    // The step follows the current facing, not the line to the target, so the path curves until
    // the turn is finished.
    engine::Vector3 step = self->forward() * (kWalkSpeed * dt);
    if (nowPoint == static_cast<int>(walkPoints.size()) - 1) step.y += kClimbSpeed * dt;
    self->SetPosition(self->position() + step);
    Arrive();
}

// Arrival ignores height, so the climb on the last leg cannot delay it. With three points,
// reaching index 1 starts the uphill animation and reaching index 2 deactivates the object.
void DancePeople::Arrive() {
    engine::Vector3 flat = walkPoints[nowPoint]->position() - transform()->position();
    flat.y = 0;
    if (flat.magnitude() >= kArriveDistance) return;
    ++nowPoint;
    const int count = static_cast<int>(walkPoints.size());
    if (nowPoint == count - 1) {
        if (engine::Animator* a = animator()) a->CrossFade("UphillWalk", 0.5f);
    } else if (nowPoint >= count) {
        walkToTarget = false;
        gameObject()->SetActive(false);
    }
}

void DancePeople::Describe(engine::TypeBuilder<DancePeople>& t) {
    t.Base<engine::Script>();
    t.Field("walkPoints", &DancePeople::walkPoints);
    t.Field("nowPoint", &DancePeople::nowPoint);
    t.Field("walkToTarget", &DancePeople::walkToTarget);
    t.Method("PlayDance", &DancePeople::PlayDance);
    t.Method("SetSpeed", &DancePeople::SetSpeed);
}
