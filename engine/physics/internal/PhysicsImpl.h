#pragma once
// The inside of PhysicsWorld: the states of the registered components and how they are kept in
// step with the Bullet scene.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/States.h"

namespace engine {

class Transform;

struct PhysicsWorld::Impl {
    explicit Impl(World& w);
    ~Impl();

    World& world;
    physics_internal::BulletScene scene;
    physics_internal::ContactTracker contacts;
    btEmptyShape emptyShape;
    std::vector<std::unique_ptr<physics_internal::ColliderState>> colliders;
    std::vector<std::unique_ptr<physics_internal::BodyState>> bodies;
    std::vector<std::unique_ptr<physics_internal::JointState>> joints;
    std::vector<std::unique_ptr<physics_internal::WheelState>> wheels;
    uint32_t nextOrder = 1;
    unsigned seenHierarchy = ~0u;
    bool structureDirty = true;
    bool everUsed = false;
    bool syncing = false;
    // Queries skip the pose walk while no transform, hierarchy, layer or physics setting changed
    // since the last one: a script casting rays in a loop costs one walk, not one per ray.
    unsigned long long mutations = 1;
    unsigned long long queriedMutations = 0;
    unsigned long long queriedPoses = ~0ull;
    unsigned long long queriedLayers = ~0ull;
    unsigned queriedHierarchy = ~0u;
    void SyncForQuery();

    // Registration.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);

    // Keeping the Bullet scene in step with the components.
    void Sync();
    void RebuildAll();
    void RefreshOwnership();
    void RebuildBody(physics_internal::BodyState& b);
    void DetachBody(physics_internal::BodyState& b);
    void BuildStatic(physics_internal::ColliderState& c);
    void RemoveObject(physics_internal::ColliderState& c);
    void SyncJoints();
    void BuildJoint(physics_internal::JointState& j, physics_internal::BodyState* own,
                    physics_internal::BodyState* connected);
    void DestroyConstraint(physics_internal::JointState& j);
    void PushPoses();
    void CheckChildren(physics_internal::BodyState& b, const Transform& bodyTransform);
    void PlaceAttachedTriggers(physics_internal::BodyState& b, bool updateBoxes);
    void WakeBodiesTouching(btCollisionObject& object);

    // Around the step.
    void PreStep(float dt);
    void PullPoses();
    void CollectContacts();

    // Helpers.
    physics_internal::BodyState* OwnerOf(const Component& c) const;
    // World pose, read without rebuilding matrices for objects at the top of the hierarchy.
    static void ReadPose(const Transform& t, Vector3& position, Quaternion& rotation);
    physics_internal::ColliderState* Resolve(const physics_internal::CollisionRecord* record, int childIndex) const;
    btTransform BodyFrame(const physics_internal::BodyState& b, const Vector3& position,
                          const Quaternion& rotation) const;
    btTransform BodyFrame(const physics_internal::BodyState& b) const;
    static btTransform ColliderFrame(const Collider& c);
    static physics_internal::ColliderState* StateOf(const Collider& c) { return c.state_; }
    static physics_internal::BodyState* StateOf(const Rigidbody& rb) { return rb.state_; }
};

}  // namespace engine
