/*
 * Stores a joint's settings and keeps the physics world informed while the joint is registered,
 * which state_ shows. Changes take one of two routes: the connected body, anchor, axis and
 * auto-configure flag go to JointReconfigure, the other settings to JointChanged. OnEnable and
 * OnDisable add and remove the joint.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::SettingsChanged() {
    if (!state_) return;
    if (PhysicsWorld* p = PhysicsWorld::Existing()) p->JointChanged(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    // Stored before the state check, so a body chosen before the joint is enabled is kept. Null
    // ties the joint to the world.
    connectedBody_ = body;
    if (!state_) return;
    if (PhysicsWorld* p = PhysicsWorld::Existing()) p->JointReconfigure(*this);
}
void Joint::SetAnchor(const Vector3& a) {
    anchor_ = a;
    // An unregistered joint yields null here too, so one test covers both no state and no physics
    // world.
    if (PhysicsWorld* p = state_ ? PhysicsWorld::Existing() : nullptr) p->JointReconfigure(*this);
}
void Joint::SetAxis(const Vector3& a) {
    axis_ = a;
    if (PhysicsWorld* p = state_ ? PhysicsWorld::Existing() : nullptr) p->JointReconfigure(*this);
}
// Takes the lighter-named route through SettingsChanged, unlike SetAnchor, and leaves the
// auto-configure flag as it is.
void Joint::SetConnectedAnchor(const Vector3& a) {
    connectedAnchor_ = a;
    SettingsChanged();
}
void Joint::SetAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    if (PhysicsWorld* p = state_ ? PhysicsWorld::Existing() : nullptr) p->JointReconfigure(*this);
}
void Joint::SetEnableCollision(bool on) {
    enableCollision_ = on;
    SettingsChanged();
}

void Joint::OnEnable() { CurrentPhysics().Add(*this); }
void Joint::OnDisable() {
    if (PhysicsWorld* p = PhysicsWorld::Existing()) p->Remove(*this);
}

void Joint::Describe(TypeBuilder<Joint>& t) {
    t.Base<Component>();
    // Bound through the Ref pair; its setter forwards to SetConnectedBody, so a described change
    // also reaches a live joint.
    t.Property("connectedBody", &Joint::connectedBodyRef, &Joint::SetConnectedBodyRef);
    t.Property("anchor", &Joint::anchor, &Joint::SetAnchor);
    t.Property("axis", &Joint::axis, &Joint::SetAxis);
    t.Property("connectedAnchor", &Joint::connectedAnchor, &Joint::SetConnectedAnchor);
    t.Property("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor,
               &Joint::SetAutoConfigureConnectedAnchor);
    t.Property("enableCollision", &Joint::enableCollision, &Joint::SetEnableCollision);
}

}  // namespace engine
