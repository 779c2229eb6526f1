// Keeps the Bullet scene in step with the components: who owns which collider, compound shapes,
// static colliders, and the poses handed over before each step.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/PhysicsImpl.h"

namespace engine {

using namespace physics_internal;

namespace {

// Bullet multiplies the two frictions of a contact; this gives 0.6 for two default materials.
constexpr float kDefaultFriction = 0.7746f;

// Where a collider sits relative to its body's object: position in the body object's local space
// (before that object's scale) and rotation, following the chain of local poses.
void ChainPose(const Collider& c, const Transform* bodyTransform, Vector3& position, Quaternion& rotation) {
    // Starts at the collider's centre and climbs towards the body, applying scale, then rotation,
    // then translation at each level. A centre of (1,0,0) on an unrotated child at (0,2,0) with
    // scale 2 gives (2,2,0). The body's own transform is not applied; callers apply its scale
    // through lossyScale.
    position = c.center();
    rotation = Quaternion::identity();
    for (const Transform* t = c.transform(); t && t != bodyTransform; t = t->parent()) {
        position = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), position);
        rotation = t->localRotation() * rotation;
    }
}

// w is not looked at: for a unit quaternion with x, y and z at zero it is 1 or -1, and both mean
// no rotation.
bool IsIdentity(const Vector3& p, const Quaternion& q) {
    return p.x == 0 && p.y == 0 && p.z == 0 && q.x == 0 && q.y == 0 && q.z == 0;
}

// Bit for bit, as the matrices were compared: a NaN pose counts as unchanged, not as moved.
template <class T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Remembers the pose in two forms, local values and world matrix, so that SamePlace can use the
// cheaper one for objects without a parent.
void NotePlaced(ColliderState& c, const Transform& t) {
    c.placedStamp = t.changeStamp();
    c.placedMatrix = t.localToWorldMatrix();
    c.placedAsRoot = !t.parent();
    c.placedPosition = t.localPosition();
    c.placedRotation = t.localRotation();
    c.placedScale = t.localScale();
    c.placed = true;
}

bool SamePlace(const ColliderState& c, const Transform& t) {
    // Without a parent, then and now, the local pose is the world pose and no matrix has to be
    // fetched. If a parent was gained or lost, the world matrices decide.
    if (c.placedAsRoot && !t.parent())
        return SameBytes(t.localPosition(), c.placedPosition) &&
               SameBytes(t.localRotation(), c.placedRotation) && SameBytes(t.localScale(), c.placedScale);
    return SameBytes(t.localToWorldMatrix().m, c.placedMatrix.m);
}

// Whether a static collider's transform is still where it was placed. Static colliders are most
// of a level and are asked every step: an unchanged stamp answers at once; a transform written
// with the same pose again still counts as placed.
bool StillPlaced(ColliderState& c, const Transform& t) {
    if (!c.placed) return false;
    const unsigned long long stamp = t.changeStamp();
    if (stamp == c.placedStamp) return true;
    if (!SamePlace(c, t)) return false;
    // Taking over the new stamp lets the next call answer at the first comparison again.
    c.placedStamp = stamp;
    return true;
}

}  // namespace

PhysicsWorld::Impl::Impl(World& w) : world(w) {}

PhysicsWorld::Impl::~Impl() {
    // Everything leaves the Bullet world before the world itself goes.
    for (auto& j : joints) DestroyConstraint(*j);
    // Detaching a body also removes its attached triggers. The collider loop that follows then
    // finds the static ones, and does nothing for objects already gone.
    for (auto& b : bodies) DetachBody(*b);
    for (auto& c : colliders) RemoveObject(*c);
}

// ---- helpers ----

void PhysicsWorld::Impl::ReadPose(const Transform& t, Vector3& position, Quaternion& rotation) {
    // For an object without a parent the local pose is the world pose. SetPositionAndRotation is
    // followed by a read through here as well, so later comparisons see the same bits.
    if (!t.parent()) {
        position = t.localPosition();
        rotation = t.localRotation();
    } else {
        position = t.position();
        rotation = t.rotation();
    }
}

BodyState* PhysicsWorld::Impl::OwnerOf(const Component& c) const {
    // The nearest Rigidbody wins, starting at the component's own object. The search stops there
    // even if that Rigidbody has no state yet; the result is then null, as it is when there is no
    // Rigidbody at all.
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb->state_;
    return nullptr;
}

// Maps what Bullet hit back to a collider. Static colliders and attached triggers have one object
// each; a body's object stands for all its solid colliders, so the child index has to choose.
ColliderState* PhysicsWorld::Impl::Resolve(const CollisionRecord* r, int childIndex) const {
    if (!r) return nullptr;
    if (r->role != ObjectRole::Body) return r->collider;
    const BodyState* b = r->body;
    if (!b || b->solids.empty()) return nullptr;
    if (!b->usesCompound) return b->solids.front();
    if (childIndex < 0 || childIndex >= static_cast<int>(b->solids.size())) return nullptr;
    // RebuildBody adds compound children in the order of solids, so one index serves both.
    // Reordering either list alone would report the wrong collider.
    return b->solids[childIndex];
}

// Bullet places a body by its centre of mass, the Transform by its origin. With position (0,1,0),
// no rotation, scale 2 and com (0,0.5,0) the frame sits at (0,2,0).
btTransform PhysicsWorld::Impl::BodyFrame(const BodyState& b, const Vector3& position,
                                          const Quaternion& rotation) const {
    if (b.com.x == 0 && b.com.y == 0 && b.com.z == 0) return ToBt(position, rotation);
    Vector3 com = position + rotation * Vector3::Scale(b.lossyScale, b.com);
    return ToBt(com, rotation);
}

btTransform PhysicsWorld::Impl::BodyFrame(const BodyState& b) const {
    Vector3 p;
    Quaternion q;
    ReadPose(*b.rb->transform(), p, q);
    return BodyFrame(b, p, q);
}

btTransform PhysicsWorld::Impl::ColliderFrame(const Collider& c) {
    Transform* t = c.transform();
    return ToBt(t->TransformPoint(c.center()), t->rotation());
}

// ---- registration ----

void PhysicsWorld::Impl::AddCollider(Collider& c) {
    // Registering twice does nothing. The state is owned by the list and the component keeps a raw
    // pointer to it, so RemoveCollider has to clear that pointer.
    if (c.state_) return;
    auto s = std::make_unique<ColliderState>();
    s->collider = &c;
    s->order = nextOrder++;
    s->trigger = c.isTrigger();
    c.state_ = s.get();
    colliders.push_back(std::move(s));
    // Ownership is not worked out here; the next Sync does it, once for however many components
    // were added in between.
    structureDirty = true;
    everUsed = true;
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
    ColliderState* s = c.state_;
    if (!s) return;
    // Its body must stop using the shape before the shape goes.
    if (s->owner) {
        DetachBody(*s->owner);
        s->owner->dirty = true;
    }
    // The Bullet object goes first, then the contact records, and the state itself last, since
    // both still refer to it.
    RemoveObject(*s);
    c.state_ = nullptr;
    contacts.Forget(s, world);
    std::erase_if(colliders, [s](auto& p) { return p.get() == s; });
    structureDirty = true;
}

// Creates the Bullet body with the empty shape and leaves it out of the world. RebuildBody later
// supplies shape, mass and flags and adds it.
void PhysicsWorld::Impl::AddBody(Rigidbody& rb) {
    if (rb.state_) return;
    auto s = std::make_unique<BodyState>();
    s->rb = &rb;
    s->order = nextOrder++;
    // No motion state is passed: poses are exchanged by hand, through PushPoses before a step.
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, &emptyShape, btVector3(1, 1, 1));
    info.m_friction = kDefaultFriction;
    info.m_restitution = 0;
    s->body = std::make_unique<btRigidBody>(info);
    // The component holds the velocities while it is unregistered; RemoveBody stores them there,
    // so a body that is removed and added again starts with them.
    s->body->setLinearVelocity(ToBt(rb.velocity_));
    s->body->setAngularVelocity(ToBt(rb.angularVelocity_));
    s->body->setWorldTransform(ToBt(rb.transform()->position(), rb.transform()->rotation()));
    rb.state_ = s.get();
    bodies.push_back(std::move(s));
    structureDirty = true;
    everUsed = true;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
    BodyState* b = rb.state_;
    if (!b) return;
    // Constraints hold references to both of their bodies, so they have to go before the Bullet
    // body does. The joints themselves stay registered and are marked for another build.
    for (auto& j : joints)
        if (j->own == b || j->connected == b) {
            DestroyConstraint(*j);
            j->dirty = true;
            if (j->own == b) j->own = nullptr;
            if (j->connected == b) j->connected = nullptr;
        }
    rb.velocity_ = FromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
    DetachBody(*b);
    // Colliders outlive their body. Marked dirty and without an owner, they become static at the
    // next Sync, unless RefreshOwnership finds another Rigidbody above them.
    for (auto& c : colliders)
        if (c->owner == b) {
            c->owner = nullptr;
            c->dirty = true;
        }
    for (auto& w : wheels)
        if (w->owner == b) w->owner = nullptr;
    // The pointers from colliders, wheels, joints and the component are cleared before the state
    // is destroyed on the next line.
    rb.state_ = nullptr;
    std::erase_if(bodies, [b](auto& p) { return p.get() == b; });
    structureDirty = true;
}

void PhysicsWorld::Impl::AddJoint(Joint& j) {
    if (j.state_) return;
    auto s = std::make_unique<JointState>();
    s->joint = &j;
    s->order = nextOrder++;
    j.state_ = s.get();
    joints.push_back(std::move(s));
}

void PhysicsWorld::Impl::RemoveJoint(Joint& j) {
    // The constraint leaves the world before its state is freed. A joint without a state is
    // ignored, so removing it twice is harmless.
    JointState* s = j.state_;
    if (!s) return;
    DestroyConstraint(*s);
    j.state_ = nullptr;
    std::erase_if(joints, [s](auto& p) { return p.get() == s; });
}

// ---- structure ----

void PhysicsWorld::Impl::SyncForQuery() {
    // A query made while Sync is running uses the scene as it stands; starting another walk would
    // change lists that are being iterated.
    if (syncing) return;
    // Sync is skipped only if all of these counters still match the ones saved after the previous
    // query's sync. One changed transform, layer or parent is enough to run it again.
    if (!structureDirty && queriedMutations == mutations && queriedPoses == Transform::PoseVersion() &&
        queriedLayers == ObjectLayer::Version() && queriedHierarchy == world.hierarchyVersion())
        return;
    Sync();
    // Read after the walk: placing moved bodies writes their transforms.
    queriedMutations = mutations;
    queriedPoses = Transform::PoseVersion();
    queriedLayers = ObjectLayer::Version();
    queriedHierarchy = world.hierarchyVersion();
}

void PhysicsWorld::Impl::Sync() {
    // The steps below build on one another: ownership decides which bodies and statics are dirty,
    // the rebuilds give them Bullet objects, and only then can poses be pushed and joints
    // attached.
    if (syncing) return;
    syncing = true;
    if (everUsed && colliders.empty() && bodies.empty()) {
        // Nothing left (a scene was unloaded): start the next one on a fresh world.
        contacts = ContactTracker();
        scene.Reset();
        // Cleared so that an empty world is reset once and not on each later Sync; the next
        // AddCollider or AddBody sets it again.
        everUsed = false;
    }
    unsigned version = world.hierarchyVersion();
    // Finding owners climbs the parents of each collider, so it runs only after a registration
    // change or a hierarchy change.
    if (structureDirty || version != seenHierarchy) {
        RefreshOwnership();
        structureDirty = false;
        seenHierarchy = version;
    }
    for (auto& b : bodies)
        if (b->dirty) RebuildBody(*b);
    // Owned colliders are built as part of their body, so only those without an owner get an
    // object of their own here.
    for (auto& c : colliders)
        if (!c->owner && c->dirty) BuildStatic(*c);
    // Poses first: a joint made this step joins the bodies where their transforms put them, also
    // when a script moved a body in the same frame as it set the connected body.
    PushPoses();
    SyncJoints();
    syncing = false;
}

// Empties the Bullet world, replaces it and builds it again from the components. The objects must
// leave while the old world still exists. The btRigidBody objects themselves survive, and with
// them their velocities, which RebuildBody then filters as usual.
void PhysicsWorld::Impl::RebuildAll() {
    for (auto& j : joints) {
        DestroyConstraint(*j);
        j->dirty = true;
    }
    for (auto& b : bodies) {
        DetachBody(*b);
        b->dirty = true;
    }
    for (auto& c : colliders) {
        RemoveObject(*c);
        c->dirty = true;
    }
    contacts = ContactTracker();
    scene.Reset();
    structureDirty = true;
    Sync();
}

// Works out which body each collider belongs to and whether it is a trigger, and marks whatever
// has to be rebuilt. Unchanged colliders cost one climb up the hierarchy and nothing more.
void PhysicsWorld::Impl::RefreshOwnership() {
    for (auto& up : colliders) {
        ColliderState& c = *up;
        BodyState* owner = OwnerOf(*c.collider);
        bool trigger = c.collider->isTrigger();
        if (owner == c.owner && trigger == c.trigger) continue;
        // Both the old and the new body are taken apart: the old one still has the shape in use,
        // the new one has to be built with it. When only the trigger flag changed they are the
        // same body, and the second detach finds nothing left to do.
        if (c.owner) {
            DetachBody(*c.owner);
            c.owner->dirty = true;
        }
        if (owner) {
            DetachBody(*owner);
            owner->dirty = true;
        }
        RemoveObject(c);
        c.owner = owner;
        c.trigger = trigger;
        c.dirty = true;
    }
    // Wheels get their owner anew each time, since nothing here has to be torn down when it
    // changes.
    for (auto& w : wheels) w->owner = OwnerOf(*w->wheel);
}

// Takes the body out of the world and back to the empty shape, keeping the btRigidBody with its
// velocities. Callers mark it dirty if it is to come back; RebuildBody starts with this call, so
// it must work on a body already detached.
void PhysicsWorld::Impl::DetachBody(BodyState& b) {
    if (b.inWorld) {
        scene.world().removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    // The body has to let go of the compound before the compound is destroyed on the next line, or
    // it would point at freed memory.
    b.body->setCollisionShape(&emptyShape);
    b.compound.reset();
    for (ColliderState* c : b.triggers) RemoveObject(*c);
    b.triggers.clear();
    b.solids.clear();
    b.usesCompound = false;
}

void PhysicsWorld::Impl::RemoveObject(ColliderState& c) {
    // Bullet keeps a raw pointer to an added object, so it is removed there before being freed.
    // The shape is kept for the next build to reuse.
    if (c.object && c.inWorld) scene.world().removeCollisionObject(c.object.get());
    c.object.reset();
    c.inWorld = false;
    // Makes StillPlaced answer no until NotePlaced records the next object's pose.
    c.placed = false;
}

// Builds the body from scratch: gathers its colliders, finds the centre of mass, chooses a shape,
// sets mass, flags and pose, then adds it and its triggers to the world. The properties are set
// while the body is outside the world, so adding it sees the final shape, pose and filter bits.
void PhysicsWorld::Impl::RebuildBody(BodyState& b) {
    DetachBody(b);
    Rigidbody& rb = *b.rb;
    Transform* bt = rb.transform();
    b.lossyScale = bt->lossyScale();

    for (auto& up : colliders) {
        ColliderState& c = *up;
        if (c.owner != &b) continue;
        ColliderShape desc = c.collider->shape();
        Vector3 scale = c.collider->transform()->lossyScale();
        // Building a shape can be costly, so an existing one is reused unless the collider was
        // changed or its scale no longer fits.
        if (c.dirty || !c.shape.shape || ShapeOutdated(c.shape, desc, scale)) c.shape = BuildShape(desc, scale);
        c.builtScale = scale;
        c.dirty = false;
        // A collider without a usable shape stays out of both lists and so out of the scene. It is
        // tried again the next time this body is rebuilt.
        if (!c.shape.shape) continue;
        ChainPose(*c.collider, bt, c.relativePosition, c.relativeRotation);
        (c.trigger ? b.triggers : b.solids).push_back(&c);
    }
    // Lets CheckChildren skip the climb from each collider. A body without colliders counts as
    // true as well.
    b.partsOnBody = std::all_of(b.solids.begin(), b.solids.end(),
                                [&](auto* c) { return c->collider->transform() == bt; }) &&
                    std::all_of(b.triggers.begin(), b.triggers.end(),
                                [&](auto* c) { return c->collider->transform() == bt; });

    // Centre of mass: as set, else the colliders' centres weighted by their volume.
    if (rb.centerOfMass_) {
        b.com = *rb.centerOfMass_;
    } else {
        Vector3 sum;
        float weight = 0;
        for (ColliderState* c : b.solids) {
            // The floor keeps flat or empty volumes from giving a total weight of zero. Volumes 1
            // at x = 0 and 3 at x = 4 put the centre at x = 3.
            float w = std::max(c->shape.volume, 1e-6f);
            sum += c->relativePosition * w;
            weight += w;
        }
        b.com = weight > 0 ? sum / weight : Vector3::zero();
    }
    // Offsets are measured from the centre of mass, because that is where the Bullet body's origin
    // sits, and carry the body's scale, which a Bullet transform cannot hold.
    auto relativeOf = [&](ColliderState& c) {
        Vector3 p = Vector3::Scale(b.lossyScale, c.relativePosition - b.com);
        return std::make_pair(p, c.relativeRotation);
    };

    btCollisionShape* shape = &emptyShape;
    // One collider sitting exactly on the centre of mass needs no compound. With no centre set, a
    // collider of volume 1 at y = 1 gives com y = 1 and an offset of 0, so its shape is used
    // directly and childIndex is -1.
    if (b.solids.size() == 1 && IsIdentity(relativeOf(*b.solids[0]).first, b.solids[0]->relativeRotation)) {
        shape = b.solids[0]->shape.shape.get();
        b.solids[0]->childIndex = -1;
        b.solids[0]->relative = btTransform::getIdentity();
    } else if (!b.solids.empty()) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        for (size_t i = 0; i < b.solids.size(); ++i) {
            ColliderState& c = *b.solids[i];
            auto [p, q] = relativeOf(c);
            c.relative = ToBt(p, q);
            // This index is what queries and CheckChildren use to get from the collider to its
            // compound child and back.
            c.childIndex = static_cast<int>(i);
            b.compound->addChildShape(c.relative, c.shape.shape.get());
        }
        b.usesCompound = true;
        shape = b.compound.get();
    }
    // Triggers take no part in the mass or the body's shape; they just need their offset from the
    // centre of mass so they can follow it.
    for (ColliderState* c : b.triggers) {
        auto [p, q] = relativeOf(*c);
        c->relative = ToBt(p, q);
    }

    btRigidBody& body = *b.body;
    body.setCollisionShape(shape);
    bool kinematic = rb.isKinematic();
    // The record still describes the previous build at this point. It is overwritten further down,
    // so this check has to come first.
    if (b.record.role == ObjectRole::Body && !b.record.dynamic && !kinematic) {
        // Let go by its driver: a body that was kinematic starts at rest.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
    if (kinematic) {
        // Mass 0 is Bullet's sign for a body that forces cannot move. The call also sets the
        // static flag, which is why the collision flags are put right after it.
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        // A mass of 0 would turn a dynamic body static, hence the floor.
        float mass = std::max(rb.mass(), 1e-4f);
        // Used as it is for a body without solid colliders, as the empty shape has no inertia to
        // work out.
        btVector3 inertia(mass, mass, mass);
        if (!b.solids.empty()) shape->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
    }
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    int bodyFlags = body.getFlags();
    if (!rb.useGravity() || kinematic) {
        // Without this flag addRigidBody would give the body the world's gravity again. setGravity
        // depends on the mass, so this part follows setMassProps.
        body.setFlags(bodyFlags | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    } else {
        body.setFlags(bodyFlags & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(scene.gravity());
    }
    // A frozen axis gets factor 0, a free one 1; Bullet multiplies impulses and forces by it.
    auto freeOf = [&](RigidbodyConstraints flag) { return HasFlag(rb.constraints(), flag) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(freeOf(RigidbodyConstraints::FreezePositionX),
                                   freeOf(RigidbodyConstraints::FreezePositionY),
                                   freeOf(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(freeOf(RigidbodyConstraints::FreezeRotationX),
                                    freeOf(RigidbodyConstraints::FreezeRotationY),
                                    freeOf(RigidbodyConstraints::FreezeRotationZ)));
    // The factors affect later changes, not speed the body already has. With Y frozen, a velocity
    // of (3,2,0) becomes (3,0,0).
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    // The threshold is read as v*v/2 and turned into the speed Bullet compares with: 0.005 becomes
    // 0.1. Zero or less gives 0.
    float sleep = rb.sleepThreshold() > 0 ? std::sqrt(2.0f * rb.sleepThreshold()) : 0.0f;
    body.setSleepingThresholds(sleep, sleep);
    b.dampingDt = -1;

    btTransform frame = BodyFrame(b);
    body.setWorldTransform(frame);
    // Kept equal to the world transform, so that Bullet does not take the placement for a
    // movement. The world inertia then follows from the new rotation.
    body.setInterpolationWorldTransform(frame);
    body.updateInertiaTensor();

    b.record = CollisionRecord{};
    b.record.role = ObjectRole::Body;
    b.record.body = &b;
    b.record.layer = rb.gameObject()->layer;
    b.record.solid = !b.solids.empty();
    b.record.dynamic = !kinematic;
    b.record.detect = rb.detectCollisions();
    // The pointer leads into the state, so the record must live as long as the body is in the
    // world. It is filled before the add because the filter bits come from it.
    body.setUserPointer(&b.record);
    const BulletScene::FilterBits bodyBits = BulletScene::FilterBitsFor(b.record);
    scene.world().addRigidBody(&body, bodyBits.group, bodyBits.mask);
    // Forced, because the ordinary setter does not leave DISABLE_DEACTIVATION, which a formerly
    // kinematic body still has.
    body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0);
    b.inWorld = true;

    // Each trigger gets an object of its own beside the body, so that it can be detected without
    // pushing anything. It is kinematic and stays awake, and is moved along by
    // PlaceAttachedTriggers.
    for (ColliderState* c : b.triggers) {
        c->object = std::make_unique<btCollisionObject>();
        c->object->setCollisionShape(c->shape.shape.get());
        c->object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
        c->record = CollisionRecord{};
        c->record.role = ObjectRole::AttachedTrigger;
        c->record.collider = c;
        c->record.body = &b;
        c->record.layer = c->collider->gameObject()->layer;
        c->record.trigger = true;
        c->object->setUserPointer(&c->record);
        c->object->setWorldTransform(frame * c->relative);
        const BulletScene::FilterBits bits = BulletScene::FilterBitsFor(c->record);
        scene.world().addCollisionObject(c->object.get(), bits.group, bits.mask);
        c->object->forceActivationState(DISABLE_DEACTIVATION);
        c->inWorld = true;
    }

    // The pose PushPoses compares with. A transform that still has these bits was not moved from
    // outside.
    ReadPose(*bt, b.writtenPosition, b.writtenRotation);
    b.written = true;
    b.generation++;
    b.dirty = false;
}

void PhysicsWorld::Impl::BuildStatic(ColliderState& c) {
    // The old object goes before the shape may be replaced, since it points at that shape.
    RemoveObject(c);
    c.dirty = false;
    ColliderShape desc = c.collider->shape();
    Vector3 scale = c.collider->transform()->lossyScale();
    if (!c.shape.shape || ShapeOutdated(c.shape, desc, scale)) c.shape = BuildShape(desc, scale);
    // Without a shape there is no object, and PushPoses passes this collider over.
    if (!c.shape.shape) return;
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->setFriction(kDefaultFriction);
    c.record = CollisionRecord{};
    c.record.role = ObjectRole::StaticCollider;
    c.record.collider = &c;
    c.record.layer = c.collider->gameObject()->layer;
    c.record.trigger = c.trigger;
    c.object->setUserPointer(&c.record);
    c.object->setWorldTransform(ColliderFrame(*c.collider));
    const BulletScene::FilterBits bits = BulletScene::FilterBitsFor(c.record);
    scene.world().addCollisionObject(c.object.get(), bits.group, bits.mask);
    // Static colliders sleep like Bullet's static bodies: no narrow phase against sleeping bodies.
    c.object->forceActivationState(ISLAND_SLEEPING);
    c.inWorld = true;
    NotePlaced(c, *c.collider->transform());
    // Sleeping bodies do not notice a new obstacle on their own, so those whose boxes meet it are
    // woken.
    WakeBodiesTouching(*c.object);
}

// ---- poses ----

void PhysicsWorld::Impl::WakeBodiesTouching(btCollisionObject& object) {
    // Goes by bounding boxes alone, at the object's current transform, so a body that is merely
    // near may wake too. Static and kinematic objects are left as they are.
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (auto* body = btRigidBody::upcast(o); body && !body->isStaticOrKinematicObject()) body->activate();
            return true;
        }
    } waker;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    scene.world().getBroadphase()->aabbTest(lo, hi, waker);
}

void PhysicsWorld::Impl::PushPoses() {
    btDiscreteDynamicsWorld& dw = scene.world();
    // Static colliders first. Owned ones are skipped because their pose comes from their body, and
    // those without an object have nothing to place.
    for (auto& up : colliders) {
        ColliderState& c = *up;
        if (c.owner || !c.object) continue;
        // Layers are compared here on each pass. The record is updated before RefreshPairs is
        // called, so that the record holds the new layer by then.
        if (int layer = c.collider->gameObject()->layer; layer != c.record.layer) {
            c.record.layer = layer;
            scene.RefreshPairs(*c.object);
        }
        const Transform& t = *c.collider->transform();
        if (StillPlaced(c, t)) continue;
        // Scale is part of the shape, so a changed scale needs a new object and not just a new
        // pose. BuildStatic notes the place and wakes neighbours itself.
        if (ShapeOutdated(c.shape, c.collider->shape(), t.lossyScale())) {
            BuildStatic(c);
            continue;
        }
        c.object->setWorldTransform(ColliderFrame(*c.collider));
        // Refreshes the broadphase box at once, so a query before the next step finds the collider
        // in its new place.
        dw.updateSingleAabb(c.object.get());
        NotePlaced(c, t);
        WakeBodiesTouching(*c.object);
    }

    for (auto& up : bodies) {
        BodyState& b = *up;
        if (!b.inWorld) continue;
        btRigidBody& body = *b.body;
        Transform* t = b.rb->transform();
        if (int layer = b.rb->gameObject()->layer; layer != b.record.layer) {
            b.record.layer = layer;
            scene.RefreshPairs(body);
        }
        // May update moved parts in place or mark the body dirty. A rebuild reads the transform
        // itself, so the rest of the loop is skipped for it.
        CheckChildren(b, *t);
        if (b.dirty) {
            RebuildBody(b);
            continue;
        }
        bool kinematic = b.rb->isKinematic();
        if (b.movePosition || b.moveRotation) {
            Vector3 p;
            Quaternion q;
            // If only position or only rotation was requested, the other half comes from the
            // transform.
            if (!b.movePosition || !b.moveRotation) ReadPose(*t, p, q);
            if (b.movePosition) p = *b.movePosition;
            if (b.moveRotation) q = *b.moveRotation;
            btTransform frame = BodyFrame(b, p, q);
            body.setWorldTransform(frame);
            // For a kinematic body the interpolation transform stays behind, and Bullet derives
            // the body's velocity from the gap. The request is kept and the transform is not
            // written here; the pushed values record what was handed over.
            if (kinematic) {
                b.pushedMove = true;
                b.pushedPosition = p;
                b.pushedRotation = q;
            } else {
                // A dynamic body is placed there outright.
                body.setInterpolationWorldTransform(frame);
                b.movePosition.reset();
                b.moveRotation.reset();
                t->SetPositionAndRotation(p, q);
                // Read back instead of storing p and q: writing a world pose under a parent can
                // round it, and the next pass would take the difference for a move from outside.
                ReadPose(*t, b.writtenPosition, b.writtenRotation);
                dw.updateSingleAabb(&body);
            }
            body.activate();
        } else {
            Vector3 p;
            Quaternion q;
            ReadPose(*t, p, q);
            // Exact bits are compared, so even the smallest write to the transform counts. Setting
            // both Bullet transforms makes it a jump that yields no velocity.
            if (!b.written || !SameBits(p, b.writtenPosition) || !SameBits(q, b.writtenRotation)) {
                // Someone moved the transform: the body jumps there, without a sweep.
                btTransform frame = BodyFrame(b, p, q);
                body.setWorldTransform(frame);
                body.setInterpolationWorldTransform(frame);
                dw.updateSingleAabb(&body);
                b.writtenPosition = p;
                b.writtenRotation = q;
                b.written = true;
            }
        }
        if (!b.triggers.empty()) PlaceAttachedTriggers(b, false);
    }
}

// Finds out what changed among the body's parts. Cheap changes are applied directly; anything that
// affects shapes or scale sets b.dirty, and PushPoses then rebuilds.
void PhysicsWorld::Impl::CheckChildren(BodyState& b, const Transform& bodyTransform) {
    const Transform* bt = &bodyTransform;
    // The scale is built into shapes and offsets, so any change means a rebuild. Without a parent
    // the local scale is the world scale and cheaper to read.
    if (!SameBits(bt->parent() ? bt->lossyScale() : bt->localScale(), b.lossyScale)) {
        b.dirty = true;
        return;
    }
    if (b.partsOnBody) {
        // Parts on the body's own object move and scale with it; their settings flag themselves.
        for (const ColliderState* c : b.solids) b.dirty = b.dirty || c->dirty;
        for (const ColliderState* c : b.triggers) b.dirty = b.dirty || c->dirty;
        return;
    }
    auto check = [&](ColliderState& c) {
        if (c.dirty) {
            b.dirty = true;
            return;
        }
        // A collider on the body's own object moves and scales with it; its shape settings flag
        // themselves. Only colliders further down can move or scale on their own.
        if (c.collider->transform() == bt) return;
        if (!SameBits(c.collider->transform()->lossyScale(), c.builtScale)) {
            b.dirty = true;
            return;
        }
        Vector3 p;
        Quaternion q;
        ChainPose(*c.collider, bt, p, q);
        if (SameBits(p, c.relativePosition) && SameBits(q, c.relativeRotation)) return;
        c.relativePosition = p;
        c.relativeRotation = q;
        // Moving parts (a crane's arm) keep the centre of mass worked out at the last build.
        if (c.trigger) {
            // A trigger is not part of the body's shape, so a new offset is enough;
            // PlaceAttachedTriggers applies it right after this check.
            c.relative = ToBt(Vector3::Scale(b.lossyScale, p - b.com), q);
        } else if (b.usesCompound) {
            c.relative = ToBt(Vector3::Scale(b.lossyScale, p - b.com), q);
            // Passing true recalculates the compound's bounds, which have to cover the part's new
            // place. The body is woken because its contacts may have changed.
            b.compound->updateChildTransform(c.childIndex, c.relative, true);
            b.body->activate();
        } else {
            // The single shape is used directly and has no child transform to move; the rebuild
            // works out the centre of mass and shape afresh.
            b.dirty = true;
        }
    };
    // Stops at the first part that needs a rebuild, as the rebuild recomputes the remaining
    // offsets anyway.
    for (ColliderState* c : b.solids) {
        check(*c);
        if (b.dirty) return;
    }
    for (ColliderState* c : b.triggers) {
        check(*c);
        if (b.dirty) return;
    }
}

// Moves the body's triggers to its current Bullet pose. updateBoxes decides whether the broadphase
// boxes are refreshed in the same call; PushPoses passes false.
void PhysicsWorld::Impl::PlaceAttachedTriggers(BodyState& b, bool updateBoxes) {
    if (b.triggers.empty()) return;
    const btTransform& frame = b.body->getWorldTransform();
    for (ColliderState* c : b.triggers) {
        if (!c->object) continue;
        if (int layer = c->collider->gameObject()->layer; layer != c->record.layer) {
            c->record.layer = layer;
            scene.RefreshPairs(*c->object);
        }
        // The body's frame sits at the centre of mass and relative is measured from there, so the
        // product is the trigger's world pose, as in RebuildBody.
        c->object->setWorldTransform(frame * c->relative);
        if (updateBoxes) scene.world().updateSingleAabb(c->object.get());
    }
}

}  // namespace engine
