/*
 * Resolves the other side's transform for contacts and ray hits, and gives range-checked access to
 * contact points.
 */
#include "engine/physics/Collision.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform* Collision::transform() const {
    // The body comes first: for a collider on a child object this is the body's transform, not the
    // child's.
    if (rigidbody) return rigidbody->transform();
    return collider ? collider->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        LogError("Collision.GetContact: index " + std::to_string(index) + " is out of range");
        // The default contact has null colliders and zero separation.
        return {};
    }
    return contacts[index];
}

Transform* RaycastHit::transform() const {
    if (rigidbody) return rigidbody->transform();
    return collider ? collider->transform() : nullptr;
}

}  // namespace engine
