/*
 * A Rigidbody keeps its own copy of its settings and, while registered, a pointer to its
 * simulation state. Most setters store a value and call Changed(), which marks the body for the
 * next sync, while velocities, forces and sleep act on the Bullet body at once. Getters for motion
 * and pose prefer the Bullet body and fall back to the stored fields or the transform. Enabling
 * the component registers it and disabling removes it, so the methods have to work with and
 * without state.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsImpl.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

using physics_internal::FromBt;
using physics_internal::ToBt;

namespace {
// State can exist while its body is outside the Bullet world, so forces and pose reads test both.
bool Simulated(const physics_internal::BodyState* s) { return s && s->inWorld; }
}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

// Without state there is nothing to mark. Existing() is used so that setting a property never
// makes a physics world.
void Rigidbody::Changed() {
    if (!state_) return;
    if (PhysicsWorld* p = PhysicsWorld::Existing()) p->BodyChanged(*this);
}

void Rigidbody::SetMass(float kg) {
    // Zero or negative mass becomes 1e-4, since Bullet treats a mass of zero as a body that cannot
    // move.
    mass_ = kg > 0 ? kg : 1e-4f;
    Changed();
}
void Rigidbody::SetDrag(float d) { drag_ = d < 0 ? 0 : d; }
void Rigidbody::SetAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
void Rigidbody::SetUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    Changed();
}
void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    Changed();
}
void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    Changed();
}
void Rigidbody::SetDetectCollisions(bool on) {
    if (detectCollisions_ == on) return;
    detectCollisions_ = on;
    Changed();
}
void Rigidbody::SetMaxAngularVelocity(float w) { maxAngularVelocity_ = w < 0 ? 0 : w; }
void Rigidbody::SetSleepThreshold(float e) {
    sleepThreshold_ = e < 0 ? 0 : e;
    Changed();
}

Vector3 Rigidbody::centerOfMass() const {
    if (centerOfMass_) return *centerOfMass_;
    if (PhysicsWorld* p = PhysicsWorld::Existing(); p && state_) {
        // Syncs first so that colliders changed since the last step count towards the result, then
        // tests the state again before reading it.
        p->SyncTransforms();
        if (state_) return state_->com;
    }
    return Vector3::zero();
}
void Rigidbody::SetCenterOfMass(const Vector3& local) {
    centerOfMass_ = local;
    Changed();
}
void Rigidbody::ResetCenterOfMass() {
    centerOfMass_.reset();
    Changed();
}
Vector3 Rigidbody::worldCenterOfMass() const {
    // Bullet places a body's origin at its centre of mass, so no offset is needed here.
    if (Simulated(state_)) return FromBt(state_->body->getCenterOfMassPosition());
    return transform()->TransformPoint(centerOfMass());
}

Vector3 Rigidbody::velocity() const { return state_ ? FromBt(state_->body->getLinearVelocity()) : velocity_; }
void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    if (!state_) return;
    // The factor is 0 on an axis the body may not move along: with (1,0,1), a velocity of (3,5,0)
    // becomes (3,0,0). The next line wakes the body only for a non-zero velocity, so setting zero
    // leaves a sleeping body asleep.
    state_->body->setLinearVelocity(ToBt(v) * state_->body->getLinearFactor());
    if (v.sqrMagnitude() > 0) state_->body->activate();
}
Vector3 Rigidbody::angularVelocity() const {
    return state_ ? FromBt(state_->body->getAngularVelocity()) : angularVelocity_;
}
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    if (!state_) return;
    state_->body->setAngularVelocity(ToBt(w) * state_->body->getAngularFactor());
    if (w.sqrMagnitude() > 0) state_->body->activate();
}
// Adds the spin's share, the cross product of angular velocity and the offset from the centre of
// mass. A spin of (0,2,0) at offset (1,0,0) adds (0,0,-2).
Vector3 Rigidbody::GetPointVelocity(const Vector3& p) const {
    return velocity() + Vector3::Cross(angularVelocity(), p - worldCenterOfMass());
}
Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& local) const {
    return GetPointVelocity(transform()->TransformPoint(local));
}

Vector3 Rigidbody::position() const {
    if (!Simulated(state_)) return transform()->position();
    const btTransform& f = state_->body->getWorldTransform();
    Quaternion q = FromBt(f.getRotation());
    // Steps back from the centre of mass to the transform's origin. With no rotation, scale 2 and
    // a local centre of (0,1,0), a Bullet origin of (0,5,0) gives (0,3,0).
    return FromBt(f.getOrigin()) - q * Vector3::Scale(state_->lossyScale, state_->com);
}
Quaternion Rigidbody::rotation() const {
    if (!Simulated(state_)) return transform()->rotation();
    return FromBt(state_->body->getWorldTransform().getRotation());
}
void Rigidbody::MovePosition(const Vector3& p) {
    if (state_) {
        // Only the target is recorded, so a second call before it is used replaces the first.
        state_->movePosition = p;
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->BodyMoveRequested();
    } else
        transform()->SetPosition(p);
}
// The squared length decides whether to normalise: a quaternion of length 2 gives 4, far outside
// the 1e-6 tolerance, and is normalised.
void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!state_) {
        transform()->SetRotation(q);
        return;
    }
    // Scripts mostly hand in unit rotations (AngleAxis, Euler, Slerp); those are taken as they are.
    state_->moveRotation = std::fabs(Quaternion::Dot(q, q) - 1.0f) <= 1e-6f ? q : q.normalized();
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->BodyMoveRequested();
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    // A zero force returns before activate(), so it does not wake a sleeping body.
    if (!Simulated(state_) || isKinematic_ || f.sqrMagnitude() == 0) return;
    btRigidBody& b = *state_->body;
    btVector3 v = ToBt(f);
    switch (mode) {
        case ForceMode::Force: b.applyCentralForce(v); break;
        // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on a mass
        // of 4 is applied as a force of 12. Forces act over the coming step, while impulses change
        // the velocity immediately.
        case ForceMode::Acceleration: b.applyCentralForce(v * mass_); break;
        case ForceMode::Impulse: b.applyCentralImpulse(v); break;
        case ForceMode::VelocityChange: b.applyCentralImpulse(v * mass_); break;
    }
    b.activate();
}
void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) { AddForce(transform()->TransformDirection(f), mode); }

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    if (!Simulated(state_) || isKinematic_ || t.sqrMagnitude() == 0) return;
    btRigidBody& b = *state_->body;
    btVector3 v = ToBt(t);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Scale by the inertia, so the body turns by the same rate whatever its shape.
        btMatrix3x3 basis = b.getWorldTransform().getBasis();
        btVector3 inv = b.getInvInertiaDiagLocal();
        // Vector times matrix multiplies by the transpose, which for a rotation turns the world
        // vector into the body's axes, where the inertia is diagonal.
        btVector3 local = v * basis;
        // Dividing by the inverse inertia multiplies by the inertia: inverses (0.5, 0.25, 0) turn
        // (1,1,1) into (2,4,0). An inverse of 0 means the axis cannot turn, and the test avoids
        // dividing by it.
        for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0 ? local[i] / inv[i] : 0;
        v = basis * local;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b.applyTorque(v);
    else
        b.applyTorqueImpulse(v);
    b.activate();
}
void Rigidbody::AddRelativeTorque(const Vector3& t, ForceMode mode) { AddTorque(transform()->TransformDirection(t), mode); }

void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& p, ForceMode mode) {
    if (!Simulated(state_) || isKinematic_ || f.sqrMagnitude() == 0) return;
    btRigidBody& b = *state_->body;
    btVector3 v = ToBt(f);
    // Bullet expects the offset from the centre of mass, not a world point; a zero offset produces
    // no torque.
    btVector3 rel = ToBt(p) - b.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: b.applyForce(v, rel); break;
        case ForceMode::Acceleration: b.applyForce(v * mass_, rel); break;
        case ForceMode::Impulse: b.applyImpulse(v, rel); break;
        case ForceMode::VelocityChange: b.applyImpulse(v * mass_, rel); break;
    }
    b.activate();
}

void Rigidbody::Sleep() {
    if (!state_) return;
    btRigidBody& b = *state_->body;
    if (isKinematic_) return;
    // Velocities are cleared before sleeping so the body does not resume its old motion when
    // woken.
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setActivationState(ISLAND_SLEEPING);
}
void Rigidbody::WakeUp() {
    // The true argument forces activation, which Bullet otherwise skips for static and kinematic
    // bodies.
    if (state_) state_->body->activate(true);
}
bool Rigidbody::IsSleeping() const { return state_ && state_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::OnEnable() { CurrentPhysics().Add(*this); }
void Rigidbody::OnDisable() {
    if (PhysicsWorld* p = PhysicsWorld::Existing()) p->Remove(*this);
}

// Reflection goes through the public accessors, so values written this way get the same clamping
// and change marking as calls from code.
void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Base<Component>();
    t.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass);
    t.Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag);
    t.Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag);
    t.Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
    t.Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic);
    t.Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints);
    t.Property("detectCollisions", &Rigidbody::detectCollisions, &Rigidbody::SetDetectCollisions);
    t.Property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::SetMaxAngularVelocity);
    t.Property("sleepThreshold", &Rigidbody::sleepThreshold, &Rigidbody::SetSleepThreshold);
    t.Property("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::SetCenterOfMass);
    t.Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity);
    t.Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity);
    t.Method("WakeUp", &Rigidbody::WakeUp);
    t.Method("Sleep", &Rigidbody::Sleep);
}

}  // namespace engine
