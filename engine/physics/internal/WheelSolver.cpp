#include "engine/physics/internal/WheelSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/QueryFilter.h"
#include "engine/physics/internal/RayCast.h"

namespace engine::physics_internal {
namespace {

constexpr int kGripIterations = 4;
constexpr float kTwoPi = 6.28318531f;

// One wheel's work for this step.
struct Contact {
    WheelCollider* wheel = nullptr;
    btRigidBody* body = nullptr;
    btRigidBody* ground = nullptr;  // a dynamic body under the wheel, if any
    btVector3 point, normal, forward, side, up;
    btVector3 arm;  // from the body's centre of mass to the point; the solve does not move the body
    float load = 0;
    float sideLimit = 0, forwardLimit = 0, brakeLimit = 0;
    float sideImpulse = 0, brakeImpulse = 0;
    float sideMass = 0, forwardMass = 0;
    btVector3 linearGain{0, 0, 0}, angularGain{0, 0, 0};  // from gravity and forces over the step
};

float EffectiveMass(btRigidBody& body, const btVector3& point, const btVector3& dir) {
    float denominator = body.computeImpulseDenominator(point, dir);
    return denominator > 1e-9f ? 1.0f / denominator : 0.0f;
}

// Velocity of the body at the contact at the end of this step, counting what gravity and the
// forces gathered this step (the springs) will add to what it has now.
inline btVector3 PredictedVelocity(const Contact& c) {
    const btRigidBody& body = *c.body;
    return body.getLinearVelocity() + c.linearGain + (body.getAngularVelocity() + c.angularGain).cross(c.arm);
}

// Where a point given in t's own space is in the world, and t's world rotation, in one walk up the
// chain of local poses: the same sums as t's matrix and rotation(), without building the matrices
// the last step's poses made stale.
void WorldPose(const Transform& t, Vector3 point, Vector3& worldPoint, Quaternion& worldRotation) {
    point = t.localPosition() + t.localRotation() * Vector3::Scale(t.localScale(), point);
    worldRotation = t.localRotation();
    for (const Transform* up = t.parent(); up; up = up->parent()) {
        point = up->localPosition() + up->localRotation() * Vector3::Scale(up->localScale(), point);
        worldRotation = up->localRotation() * worldRotation;
    }
    worldPoint = point;
}

void ApplyAt(btRigidBody& body, const btVector3& impulse, const btVector3& point) {
    body.applyImpulse(impulse, point - body.getCenterOfMassPosition());
}

}  // namespace

void WheelSolver::Step(PhysicsWorld::Impl& physics, float dt) {
    if (physics.wheels.empty() || dt <= 0) return;
    btDiscreteDynamicsWorld& world = physics.scene.world();
    float g = physics.scene.gravity().length();

    // Scratch kept between steps, so a step allocates nothing.
    static thread_local std::vector<std::pair<WheelCollider*, BodyState*>> active;
    static thread_local std::vector<Contact> contacts;
    active.clear();
    contacts.clear();
    for (auto& ws : physics.wheels) {
        BodyState* b = ws->owner;
        if (b && !b->inWorld) b = nullptr;
        active.emplace_back(ws->wheel, b);
    }
    for (auto& b : physics.bodies) b->activeWheels = 0;
    for (auto& [w, b] : active)
        if (b) b->activeWheels++;

    for (auto& [w, b] : active) {
        Vector3 origin;
        Quaternion rotation;
        WorldPose(*w->transform(), w->center(), origin, rotation);
        Vector3 up = rotation * Vector3::up();
        float travel = std::max(0.0f, w->suspensionDistance);
        float radius = std::max(0.01f, w->radius);
        if (!b || b->rb->isKinematic()) {
            w->grounded_ = false;
            w->sprungMass_ = 0;
            w->hubPosition_ = origin - up * travel;
            continue;
        }
        btRigidBody& body = *b->body;
        if (!body.isActive()) {
            // A sleeping vehicle stays put until something drives it.
            if (w->motorTorque == 0) continue;
            body.activate();
        }
        w->sprungMass_ = b->rb->mass() / static_cast<float>(std::max(1, b->activeWheels));

        QueryFilter filter;
        filter.impl = &physics;
        filter.hitTriggers = false;
        filter.ignoreBody = b;
        filter.collidesWithLayer = w->gameObject()->layer;
        btVector3 from = ToBt(origin), to = ToBt(origin - up * (travel + radius));
        RayResult ray;
        CastClosest(world, from, to, filter, ray);

        // Rolling: in the air the wheel spins by its own torques.
        float inertia = std::max(0.01f, 0.5f * w->mass * radius * radius);
        float omega = w->rpm_ * kTwoPi / 60.0f;
        if (!ray.collider) {
            w->grounded_ = false;
            w->compression_ = 0;
            w->hubPosition_ = origin - up * travel;
            omega += w->motorTorque / inertia * dt;
            float slow = (std::max(0.0f, w->brakeTorque) + w->wheelDampingRate) / inertia * dt;
            omega = std::fabs(omega) <= slow ? 0.0f : omega - std::copysign(slow, omega);
            w->rpm_ = omega * 60.0f / kTwoPi;
            w->spinAngle_ = std::fmod(w->spinAngle_ + omega * dt * Mathf::Rad2Deg, 360.0f);
            continue;
        }

        float hitDistance = ray.fraction * (travel + radius);
        float spring = std::clamp(hitDistance - radius, 0.0f, travel);
        float compression = travel - spring;
        if (!w->seated_) {
            w->compression_ = compression;  // just (re)seated: no damper kick
            w->seated_ = true;
        }
        w->compression_ = compression;
        // The damper works on how fast the hub closes on the ground now, not on the last step's
        // travel: a lagging speed would feed the body's rocking instead of calming it.
        btVector3 hitPoint = from.lerp(to, ray.fraction);
        btVector3 closing = body.getVelocityInLocalPoint(hitPoint - body.getCenterOfMassPosition());
        if (ray.collider->owner && ray.collider->owner->body)
            closing -= ray.collider->owner->body->getVelocityInLocalPoint(hitPoint - ray.collider->owner->body->getCenterOfMassPosition());
        float compressionSpeed = -closing.dot(ToBt(up));
        const JointSpring& s = w->suspensionSpring;
        float force = w->sprungMass_ * g + s.spring * (compression - s.targetPosition * travel) + s.damper * compressionSpeed;
        force = std::max(0.0f, force);

        Contact c;
        c.wheel = w;
        c.body = &body;
        c.up = ToBt(up);
        c.point = hitPoint;
        c.normal = ray.normal.length2() > 0 ? ray.normal.normalized() : c.up;
        c.load = force;
        if (ray.collider->owner && ray.collider->owner->body && !ray.collider->owner->rb->isKinematic())
            c.ground = ray.collider->owner->body.get();
        btVector3 application = c.point + c.up * w->forceAppPointDistance;
        body.applyForce(c.up * force, application - body.getCenterOfMassPosition());
        if (c.ground) c.ground->applyForce(-c.up * force, c.point - c.ground->getCenterOfMassPosition());

        Vector3 rolling = rotation * Vector3::forward();
        btVector3 forward =
            ToBt(w->steerAngle == 0 ? rolling : Quaternion::AngleAxis(w->steerAngle, up) * rolling);
        forward -= c.normal * forward.dot(c.normal);
        c.forward = forward.length2() > 1e-9f ? forward.normalized() : ToBt(rolling);
        c.side = c.normal.cross(c.forward).normalized();
        c.point = application;
        c.arm = application - body.getCenterOfMassPosition();

        btVector3 v = body.getVelocityInLocalPoint(c.arm);
        float along = v.dot(c.forward), across = v.dot(c.side);
        float reference = std::max(std::fabs(along), 1.0f);
        float sideSlip = across / reference;
        float forwardSlip = (omega * radius - along) / reference;
        c.sideLimit = w->sidewaysFriction.Evaluate(std::fabs(sideSlip)) * force * dt;
        c.forwardLimit = w->forwardFriction.Evaluate(std::fabs(forwardSlip)) * force * dt;
        c.brakeLimit = std::min(std::max(0.0f, w->brakeTorque) / radius * dt, c.forwardLimit);
        c.sideMass = EffectiveMass(body, c.point, c.side);
        c.forwardMass = EffectiveMass(body, c.point, c.forward);

        // The engine's push, as far as the tyre grips.
        float drive = std::clamp(w->motorTorque / radius * dt, -c.forwardLimit, c.forwardLimit);
        if (drive != 0) {
            body.applyImpulse(c.forward * drive, c.arm);
            if (c.ground) ApplyAt(*c.ground, -c.forward * drive, c.point);
        }

        w->grounded_ = true;
        w->hubPosition_ = origin - up * spring;
        w->hit_.point = FromBt(c.point - c.up * w->forceAppPointDistance);
        w->hit_.normal = FromBt(c.normal);
        w->hit_.forwardDir = FromBt(c.forward);
        w->hit_.sidewaysDir = FromBt(c.side);
        w->hit_.force = force;
        w->hit_.forwardSlip = forwardSlip;
        w->hit_.sidewaysSlip = sideSlip;
        w->hit_.collider = ray.collider->collider;
        contacts.push_back(c);
    }

    // Grip: impulses that cancel sideways sliding (and rolling, for braked wheels) by the end of
    // the step, solved together over all wheels and clamped by what each tyre can hold.
    for (Contact& c : contacts) {
        btRigidBody& body = *c.body;
        c.linearGain = (body.getGravity() + body.getTotalForce() * body.getInvMass()) * dt;
        c.angularGain = body.getInvInertiaTensorWorld() * body.getTotalTorque() * dt;
    }
    for (int iteration = 0; iteration < kGripIterations; ++iteration) {
        for (Contact& c : contacts) {
            btVector3 v = PredictedVelocity(c);
            if (c.sideMass > 0) {
                float wanted = -v.dot(c.side) * c.sideMass;
                float next = std::clamp(c.sideImpulse + wanted, -c.sideLimit, c.sideLimit);
                c.body->applyImpulse(c.side * (next - c.sideImpulse), c.arm);
                c.sideImpulse = next;
                v = PredictedVelocity(c);
            }
            if (c.brakeLimit > 0 && c.forwardMass > 0) {
                float wanted = -v.dot(c.forward) * c.forwardMass;
                float next = std::clamp(c.brakeImpulse + wanted, -c.brakeLimit, c.brakeLimit);
                c.body->applyImpulse(c.forward * (next - c.brakeImpulse), c.arm);
                c.brakeImpulse = next;
            }
        }
    }
    for (Contact& c : contacts) {
        if (c.ground) ApplyAt(*c.ground, -(c.side * c.sideImpulse + c.forward * c.brakeImpulse), c.point);
        WheelCollider* w = c.wheel;
        float radius = std::max(0.01f, w->radius);
        btVector3 v = PredictedVelocity(c);
        float omega = v.dot(c.forward) / radius;
        w->rpm_ = omega * 60.0f / kTwoPi;
        w->spinAngle_ = std::fmod(w->spinAngle_ + omega * dt * Mathf::Rad2Deg, 360.0f);
    }
}

}  // namespace engine::physics_internal
