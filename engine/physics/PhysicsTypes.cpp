/*
 * Makes the physics enum, value structs and components known to reflection in one function. The
 * enum goes through a free function that pairs names with values, while the other types go through
 * the registry passed in. A component type added to physics needs a line here to be registered
 * along with the rest.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // The combined masks are listed beside the single flags, so they have names of their own:
    // FreezePosition is 2 + 4 + 8 = 14, and FreezeAll is 14 + 112 = 126.
    RegisterEnum<RigidbodyConstraints>({{"None", RigidbodyConstraints::None},
                                        {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
                                        {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
                                        {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
                                        {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
                                        {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
                                        {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
                                        {"FreezePosition", RigidbodyConstraints::FreezePosition},
                                        {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
                                        {"FreezeAll", RigidbodyConstraints::FreezeAll}});
    registry.Register<JointLimits>();
    registry.Register<JointMotor>();
    registry.Register<JointSpring>();
    registry.Register<SoftJointLimit>();
    registry.Register<WheelFrictionCurve>();
    registry.Register<Rigidbody>();
    // Collider goes in ahead of SphereCollider, whose description names it as its base; keep base
    // types above the types derived from them.
    registry.Register<Collider>();
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
    registry.Register<MeshCollider>();
    registry.Register<WheelCollider>();
    registry.Register<Joint>();
    registry.Register<FixedJoint>();
    registry.Register<HingeJoint>();
    registry.Register<CharacterJoint>();
}

}  // namespace engine
