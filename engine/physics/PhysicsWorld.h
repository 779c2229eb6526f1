#pragma once
// The physics of one World, made on first use (World::GetSystem<PhysicsWorld>()). Each fixed
// step, after the scripts' FixedUpdate, it hands transform changes to the simulation, runs the
// wheels, takes exactly one simulation step of Time::fixedDeltaTime, writes dynamic bodies back
// to their transforms and then calls the contact callbacks.
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

namespace engine {

class World;
class Collider;
class Rigidbody;
class Joint;
class WheelCollider;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    // The current world's physics if it has been made; components tearing down must not make one.
    static PhysicsWorld* Existing();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const { return !GetIgnoreLayerCollision(layer1, layer2); }

    // One simulation step of dt seconds, as the fixed step runs it.
    void Simulate(float dt);
    void SyncTransforms();
    // Throws the simulation away and builds it again from the components, as a fresh world would.
    void Rebuild();

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                 unsigned layerMask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       unsigned layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                    float maxDistance, unsigned layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, unsigned layerMask,
                                         QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation, unsigned layerMask,
                                      QueryTriggerInteraction triggers);

    // Counts for tests and the benchmark.
    int bodyCount() const;
    int collisionObjectCount() const;
    int contactPairCount() const;

    // Component registration (the components call these themselves).
    void Add(Collider& c);
    void Remove(Collider& c);
    void ShapeChanged(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void BodyChanged(Rigidbody& b);
    void BodyMoveRequested();  // MovePosition / MoveRotation, placed at the next sync
    void Add(Joint& j);
    void Remove(Joint& j);
    void JointChanged(Joint& j);
    void JointReconfigure(Joint& j);  // the anchors or bodies changed: rest pose taken afresh
    void Add(WheelCollider& w);
    void Remove(WheelCollider& w);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
    World& world_;
    int hookId_ = 0;
};

// The current world's physics, made on first use.
PhysicsWorld& CurrentPhysics();
// Registers the physics component types.
class TypeRegistry;
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
