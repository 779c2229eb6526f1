#pragma once
// What the physics world keeps per registered component, beside the Bullet objects it made for it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace engine {
class Collider;
class Rigidbody;
class Joint;
class WheelCollider;
}  // namespace engine

namespace engine::physics_internal {

struct BodyState;
struct ColliderState;

// Which part of the scene a Bullet collision object stands for; its user pointer.
enum class ObjectRole { StaticCollider, Body, AttachedTrigger };

struct CollisionRecord {
    ObjectRole role = ObjectRole::StaticCollider;
    ColliderState* collider = nullptr;  // static collider or attached trigger
    BodyState* body = nullptr;          // the body, or the body an attached trigger follows
    int layer = 0;
    bool trigger = false;
    bool solid = true;      // a body with no solid collider collides with nothing
    bool dynamic = false;   // a non-kinematic body
    bool detect = true;     // the body's detectCollisions
};

struct ColliderState {
    Collider* collider = nullptr;
    uint32_t order = 0;  // registration sequence: stable iteration and pair keys
    BodyState* owner = nullptr;
    bool trigger = false;
    bool dirty = true;   // shape or role needs building
    BuiltShape shape;
    // Static colliders and triggers that follow a body have a collision object of their own.
    std::unique_ptr<btCollisionObject> object;
    CollisionRecord record;
    bool inWorld = false;
    // Pose in the owner's body frame (centre of mass), and where it came from.
    btTransform relative = btTransform::getIdentity();
    Vector3 relativePosition;
    Quaternion relativeRotation;
    Vector3 builtScale{1, 1, 1};  // the world scale the shape was built at
    int childIndex = -1;
    unsigned long long placedStamp = 0;  // the transform's change stamp when last found placed
    Matrix4x4 placedMatrix;  // static colliders: the transform they were last placed at
    // ... and its local pose then. While the object stays at the top of the hierarchy that pose is
    // its world pose, so it is compared instead of the matrix.
    Vector3 placedPosition, placedScale;
    Quaternion placedRotation;
    bool placedAsRoot = false;
    bool placed = false;
};

struct BodyState {
    Rigidbody* rb = nullptr;
    uint32_t order = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderState*> solids;    // compound children in order, or the one direct shape
    std::vector<ColliderState*> triggers;  // triggers that follow this body
    bool usesCompound = false;
    CollisionRecord record;
    bool inWorld = false;
    bool dirty = true;
    unsigned generation = 0;  // bumped on every rebuild, so joints know to rebuild too
    Vector3 com;              // centre of mass in use, object-local
    Vector3 lossyScale{1, 1, 1};
    Vector3 writtenPosition;  // the transform as the physics last left it
    Quaternion writtenRotation;
    bool written = false;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    btVector3 preLinear{0, 0, 0};  // velocities before the step, for impact speeds
    btVector3 preAngular{0, 0, 0};
    btVector3 preCom{0, 0, 0};
    float dampingDrag = -1, dampingAngular = -1, dampingDt = -1;  // what the damping was set from
    int activeWheels = 0;
    // Every collider sits on the body's own object, so none can move or scale apart from it.
    bool partsOnBody = true;
    // The kinematic move PushPoses handed to Bullet this step, for PullPoses to write back as is.
    bool pushedMove = false;
    Vector3 pushedPosition;
    Quaternion pushedRotation;
};

struct JointState {
    Joint* joint = nullptr;
    uint32_t order = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyState* own = nullptr;
    BodyState* connected = nullptr;
    unsigned ownGeneration = 0, connectedGeneration = 0;
    bool hadConnected = false;
    bool dirty = true;        // settings changed: make the constraint again
    bool reconfigure = true;  // work out the connected anchor and rest rotation again
    Quaternion connectedFrame;  // the joint frame in the connected body's space (world without one)
    bool reportedNoBody = false;
};

struct WheelState {
    WheelCollider* wheel = nullptr;
    uint32_t order = 0;
    BodyState* owner = nullptr;  // kept up to date with the hierarchy, like a collider's
};

}  // namespace engine::physics_internal
