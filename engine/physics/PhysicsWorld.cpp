/*
 * Connects a World's components to the simulation held in Impl. Components add, remove and report
 * themselves here; most reports only set dirty flags, which Impl::Sync() works off at the next
 * step or when SyncTransforms() is called. A hook on the world's fixed step drives Simulate().
 * Changes to components, layers and steps also raise a shared mutation counter, so a new method
 * that alters the simulation should follow the same pattern.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/internal/PhysicsImpl.h"
#include "engine/physics/internal/WheelSolver.h"
#include "engine/scene/TagsAndLayers.h"

namespace engine {

using namespace physics_internal;

PhysicsWorld* PhysicsWorld::Existing() {
    World* w = World::TryCurrent();
    return w ? w->FindSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)), world_(world) {
    // The hook captures this, so its id is kept and the destructor removes it before the members
    // go away.
    hookId_ = world.AddHook(FramePhase::FixedStep, [this] { Simulate(Time::fixedDeltaTime); });
    for (auto [a, b] : TagsAndLayers::ignoredCollisions()) impl_->scene.SetLayersCollide(a, b, false);
}

PhysicsWorld::~PhysicsWorld() { world_.RemoveHook(hookId_); }

PhysicsWorld& CurrentPhysics() { return World::Current().GetSystem<PhysicsWorld>(); }

Vector3 PhysicsWorld::gravity() const { return FromBt(impl_->scene.gravity()); }

void PhysicsWorld::SetGravity(const Vector3& g) {
    // Bullet hands the new gravity only to bodies that are awake.
    for (auto& b : impl_->bodies)
        if (b->inWorld && !b->rb->isKinematic()) b->body->activate();
    impl_->scene.SetGravity(ToBt(g));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    ++impl_->mutations;
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        LogError("IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    // Nothing to do if the pair already has the wanted setting: with ignore true and layers that
    // do not collide, false == !true holds. This spares the refresh of every pair below.
    if (impl_->scene.LayersCollide(a, b) == !ignore) return;
    impl_->scene.SetLayersCollide(a, b, !ignore);
    impl_->scene.RefreshAllPairs();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !impl_->scene.LayersCollide(a, b); }

void PhysicsWorld::Simulate(float dt) {
    ++impl_->mutations;
    Impl& m = *impl_;
    // Changes go in before the step so that it runs on current poses and shapes. Poses are pulled
    // before contacts are collected, so contact callbacks see transforms that have already moved.
    m.Sync();
    m.PreStep(dt);
    WheelSolver::Step(m, dt);
    m.scene.Step(dt);
    m.PullPoses();
    m.CollectContacts();
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }
void PhysicsWorld::Rebuild() {
    ++impl_->mutations;
    impl_->RebuildAll();
}

void PhysicsWorld::BodyMoveRequested() { ++impl_->mutations; }

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::collisionObjectCount() const { return impl_->scene.world().getNumCollisionObjects(); }
int PhysicsWorld::contactPairCount() const { return static_cast<int>(impl_->contacts.pairCount()); }

void PhysicsWorld::Add(Collider& c) {
    ++impl_->mutations;
    impl_->AddCollider(c);
}
void PhysicsWorld::Remove(Collider& c) {
    ++impl_->mutations;
    impl_->RemoveCollider(c);
}

void PhysicsWorld::ShapeChanged(Collider& c) {
    ++impl_->mutations;
    ColliderState* s = Impl::StateOf(c);
    if (!s) return;
    s->dirty = true;
    // The owning body is detached and flagged along with the collider, because its centre of mass
    // may be derived from its colliders.
    if (s->owner) {
        impl_->DetachBody(*s->owner);
        s->owner->dirty = true;
    }
    impl_->structureDirty = true;
}

void PhysicsWorld::Add(Rigidbody& b) {
    ++impl_->mutations;
    impl_->AddBody(b);
}
void PhysicsWorld::Remove(Rigidbody& b) {
    ++impl_->mutations;
    impl_->RemoveBody(b);
}

void PhysicsWorld::BodyChanged(Rigidbody& b) {
    ++impl_->mutations;
    if (BodyState* s = Impl::StateOf(b)) s->dirty = true;
}

void PhysicsWorld::Add(Joint& j) {
    ++impl_->mutations;
    impl_->AddJoint(j);
}
void PhysicsWorld::Remove(Joint& j) {
    ++impl_->mutations;
    impl_->RemoveJoint(j);
}

// Joints are found by a linear scan; one that is not registered matches nothing and the call has
// no further effect.
void PhysicsWorld::JointChanged(Joint& j) {
    ++impl_->mutations;
    for (auto& s : impl_->joints)
        if (s->joint == &j) s->dirty = true;
}

void PhysicsWorld::JointReconfigure(Joint& j) {
    ++impl_->mutations;
    for (auto& s : impl_->joints)
        if (s->joint == &j) s->dirty = s->reconfigure = true;
}

void PhysicsWorld::Add(WheelCollider& w) {
    ++impl_->mutations;
    // Adding the same wheel twice keeps the first entry, so Remove() has at most one to erase.
    for (auto& s : impl_->wheels)
        if (s->wheel == &w) return;
    auto s = std::make_unique<WheelState>();
    s->wheel = &w;
    s->order = impl_->nextOrder++;
    s->owner = impl_->OwnerOf(w);
    impl_->wheels.push_back(std::move(s));
    impl_->structureDirty = true;
}

void PhysicsWorld::Remove(WheelCollider& w) {
    ++impl_->mutations;
    std::erase_if(impl_->wheels, [&](auto& s) { return s->wheel == &w; });
}

}  // namespace engine
