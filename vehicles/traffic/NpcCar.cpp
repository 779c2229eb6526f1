/*
 * Steers cars along control points in two passes per frame over the shared list running_. Look
 * stores its findings in turned_, grounded_, groundPoint_, groundNormal_ and blocked_, and Move
 * uses them, so Look has to come first in the same frame. Both passes take only cars in the run
 * state. A collision leads to hit, which a delayed ChangeToRun ends, while a missing target or
 * next road leads to pause, which nothing here ends.
 */
#include "vehicles/traffic/NpcCar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/spline/SplineControlPoint.h"
#include "vehicles/traffic/TrafficPointInfo.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kReachDistance = 6.0f;
// The turn and tilt rates are multiplied by the frame time to give a blend share: 2 at 0.02 s
// closes 4 % of the gap per frame.
constexpr float kTurnRate = 2.0f;
constexpr float kTiltRate = 5.0f;
constexpr float kBrakeRate = 30.0f;
constexpr float kSpeedUpRate = 3.0f;
constexpr float kWheelDegreesPerUnit = 100.0f;

Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way.
    if (Quaternion::Dot(a, b) < 0.0f) b = Quaternion(-b.x, -b.y, -b.z, -b.w);
    t = engine::Mathf::Clamp01(t);
    Quaternion q(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
    const float m = std::sqrt(Quaternion::Dot(q, q));
    return m > 1e-6f ? Quaternion(q.x / m, q.y / m, q.z / m, q.w / m) : a;
}
}  // namespace

void NpcCar::Awake() {
    // A new car starts at full speed; only after a stop does it have to speed up.
    nowSpeed = speed;
    body_ = gameObject()->GetComponent<engine::Rigidbody>();
}

void NpcCar::OnEnable() {
    running_.emplace_back(this);
}

void NpcCar::OnDisable() {
    std::erase_if(running_, [this](const engine::Ref<NpcCar>& car) { return !car || car == this; });
}

void NpcCar::Update() {
    // The first car to update in a frame serves the whole list; the others find the frame number
    // already taken.
    if (ranFrame_ != engine::Time::frameCount) {
        ranFrame_ = engine::Time::frameCount;
        RunAll();
    }
}

void NpcCar::RunAll() {
    for (auto& ref : running_)
        if (NpcCar* car = ref.get(); car && car->state == NpcCarState::run) car->Look();
    // Starts only when every Look is done, so no car's rays see another car already moved this
    // frame. Indexing stays valid if the list grows during a Move.
    for (size_t i = 0; i < running_.size(); ++i)
        if (NpcCar* car = running_[i].get(); car && car->state == NpcCarState::run) car->Move();
}

void NpcCar::Run() {
    Look();
    Move();
}

// Turn towards the target, then find the ground under the turned car and what is ahead of it.
void NpcCar::Look() {
    kits::SplineControlPoint* goal = target.get();
    // The older findings stay in place, but Move stops a car without a target before using them.
    if (!goal) return;
    const float dt = engine::Time::deltaTime;
    engine::Transform* self = transform();
    const Vector3 position = self->position();
    turned_ = self->rotation();
    const Vector3 toTarget = (goal->transform()->position() - position).normalized();
    const Vector3 forward = Vector3::LerpUnclamped(turned_ * Vector3::forward(), toTarget, kTurnRate * dt);
    // Opposite directions can cancel out, as with a blend share of 0.5 and a target straight
    // behind; the car then keeps its heading.
    if (forward.sqrMagnitude() > 1e-8f) turned_ = Quaternion::LookRotation(forward);

    engine::RaycastHit hit;
    const Vector3 up = turned_ * Vector3::up();
    // Starting 10 above and reaching 20 finds ground up to 10 above or below the car, along its
    // own up axis.
    grounded_ = engine::Physics::Raycast(position + up * 10.0f, -up, hit, 20.0f, groundLayer,
                                         engine::QueryTriggerInteraction::Ignore);
    if (grounded_) {
        groundPoint_ = hit.point;
        groundNormal_ = hit.normal;
    }
    blocked_ = DetectBarrier();
}

// One pose write: the position snaps to the ground and the tilt follows it smoothly.
void NpcCar::Move() {
    // Physics never moves the car; a kinematic body is left awake, as a sleeping one would meet
    // no trigger and no car any more.
    if (engine::Rigidbody* body = body_.get(); body && !body->isKinematic()) body->Sleep();
    if (!target) {
        StopAtRoadEnd("has no control point to drive to");
        return;
    }
    const float dt = engine::Time::deltaTime;
    engine::Transform* self = transform();
    Vector3 position = self->position();
    Quaternion rotation = turned_;
    if (grounded_) {
        // Keeps only the heading from the turn; pitch and roll come from the ground normal, so a
        // target higher up does not tilt the car.
        const float yaw = rotation.eulerAngles().y;
        const Quaternion onGround = Quaternion::FromToRotation(Vector3::up(), groundNormal_) *
                                    Quaternion::AngleAxis(yaw, Vector3::up());
        position = groundPoint_;
        rotation = Nlerp(rotation, onGround, kTiltRate * dt);
    }
    position += (rotation * Vector3::forward()) * (nowSpeed * dt);
    self->SetPositionAndRotation(position, rotation);

    // Comes after the pose write because it reads the transform. It may pause the car, and going
    // on would raise the speed that was just set to zero.
    DetectReachTarget();
    if (state != NpcCarState::run) return;
    const float wanted = blocked_ ? 0.0f : speed;
    // At 0.02 s a blocked car drops from 5 to 4.4, and a clear one at 4.4 rises to 4.46.
    nowSpeed = engine::Mathf::MoveTowards(nowSpeed, wanted, (wanted < nowSpeed ? kBrakeRate : kSpeedUpRate) * dt);

    const float spin = nowSpeed * dt * kWheelDegreesPerUnit;
    if (spin != 0.0f)
        for (auto& wheel : wheels)
            if (wheel) wheel->Rotate(Vector3::right(), spin, engine::Space::Self);
}

bool NpcCar::DetectBarrier() {
    engine::Transform* origin = ray ? ray.get() : transform();
    return engine::Physics::Raycast(origin->position(), origin->forward(), rayDistance, barrierLayer,
                                    engine::QueryTriggerInteraction::Ignore);
}

bool NpcCar::DetectReachTarget() {
    kits::SplineControlPoint* goal = target.get();
    if (!goal) return false;
    const Vector3 here = transform()->position();
    const Vector3 there = goal->transform()->position();
    // Height is dropped, so a control point far above or below the car still counts as reached.
    point1 = {here.x, 0.0f, here.z};
    point2 = {there.x, 0.0f, there.z};
    if (Vector3::Distance(point1, point2) >= kReachDistance) return false;
    if (goal->IsLastControlPoint()) {
        auto* info = goal->gameObject()->GetComponent<TrafficPointInfo>();
        kits::SplineControlPoint* next = info ? info->GetNextTarget() : nullptr;
        target = next;
        if (!next) StopAtRoadEnd("reached a road end with no road after it");
    } else {
        target = goal->Next();
    }
    return true;
}

// A road end without a next road is a fault of the level: the car stops there rather than
// driving off into nowhere.
void NpcCar::StopAtRoadEnd(const char* why) {
    nowSpeed = 0.0f;
    state = NpcCarState::pause;
    if (!loggedRoadEnd_) engine::LogWarning("NpcCar: " + gameObject()->name + " " + why + "; it stops", this);
    loggedRoadEnd_ = true;
}

void NpcCar::ChangeToRun() {
    // Acts on hit alone, so a paused car stays paused.
    if (state == NpcCarState::hit) state = NpcCarState::run;
}

void NpcCar::OnCollisionEnter(engine::Collision& collision) {
    // Contacts without a rigidbody, such as plain scenery, are ignored, and further hits during
    // the wait do not prolong it.
    if (state != NpcCarState::run || !collision.rigidbody) return;
    state = NpcCarState::hit;
    nowSpeed = 0.0f;
    Invoke("ChangeToRun", hitSleepTime);
}

void NpcCar::OnTriggerExit(engine::Collider& other) {
    // Matched by object name, so renaming the zone object would end the removal.
    if (other.gameObject()->name == "CarMainTrigger") engine::Destroy(gameObject());
}

void NpcCar::Describe(engine::TypeBuilder<NpcCar>& t) {
    t.Base<engine::Script>();
    t.Field("target", &NpcCar::target);
    t.Field("ray", &NpcCar::ray);
    t.Field("rayDistance", &NpcCar::rayDistance);
    t.Field("speed", &NpcCar::speed);
    t.Field("hitSleepTime", &NpcCar::hitSleepTime);
    t.Field("groundLayer", &NpcCar::groundLayer);
    t.Field("barrierLayer", &NpcCar::barrierLayer);
    t.Field("state", &NpcCar::state);
    t.Field("nowSpeed", &NpcCar::nowSpeed);
    t.Field("wheels", &NpcCar::wheels);
    // OnCollisionEnter invokes this method by the same string.
    t.Method("ChangeToRun", &NpcCar::ChangeToRun);
    t.Method("Pause", &NpcCar::Pause);
    t.Method("Hit", &NpcCar::Hit);
}
