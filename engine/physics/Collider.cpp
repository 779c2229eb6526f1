/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and changes in
 * between are passed on through ShapeChanged. state_ is set while the collider is registered and
 * decides whether there is anything to tell.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsImpl.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

// Before registration the new value just stays in its field, to be read later through shape().
void Collider::ShapeChanged() {
    if (!state_) return;
    if (PhysicsWorld* p = PhysicsWorld::Existing()) p->ShapeChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object, so a body there wins over one on a parent.
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    Transform* t = transform();
    if (!state_) return Bounds(t->position(), Vector3::zero());
    PhysicsWorld* p = PhysicsWorld::Existing();
    // Brings the simulation up to date with moved transforms before the box is measured.
    if (p) p->SyncTransforms();
    // Checked again after the sync; a collider of kind None, for example, may have no shape to
    // measure.
    if (!state_ || !state_->shape.shape) return Bounds(t->position(), Vector3::zero());
    btVector3 lo, hi;
    state_->shape.shape->getAabb(PhysicsWorld::Impl::ColliderFrame(*this), lo, hi);
    Bounds b;
    b.SetMinMax(physics_internal::FromBt(lo), physics_internal::FromBt(hi));
    return b;
}

void Collider::OnEnable() { CurrentPhysics().Add(*this); }

// Uses Existing(), which may return null, so disabling without a physics world does nothing.
void Collider::OnDisable() {
    if (PhysicsWorld* p = PhysicsWorld::Existing()) p->Remove(*this);
}

void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Base<Behaviour>();
    t.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
    t.Property("center", &Collider::center, &Collider::SetCenter);
}

}  // namespace engine
