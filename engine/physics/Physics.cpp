/*
 * Static front for scene queries and physics settings: each call looks up the current world's
 * PhysicsWorld through CurrentPhysics() and passes its arguments on. Nothing is stored here, so a
 * setting or result belongs to whichever world is current when the call is made. Because that
 * lookup makes the physics on first use, even a getter can bring it into being. The overloads
 * differ in how the ray is given and whether hit details are wanted, and funnel into one world
 * method per kind of query.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() { return CurrentPhysics().gravity(); }
void Physics::SetGravity(const Vector3& g) { CurrentPhysics().SetGravity(g); }
bool Physics::queriesHitTriggers() { return CurrentPhysics().queriesHitTriggers; }
// Writes a plain field of the world, so the setting is per world and a new one starts again from
// true.
void Physics::SetQueriesHitTriggers(bool on) { CurrentPhysics().queriesHitTriggers = on; }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { CurrentPhysics().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return CurrentPhysics().GetIgnoreLayerCollision(a, b); }
void Physics::SyncTransforms() { CurrentPhysics().SyncTransforms(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
    // A null hit asks only whether something was struck.
    return CurrentPhysics().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      unsigned layerMask, QueryTriggerInteraction triggers) {
    return CurrentPhysics().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
    return CurrentPhysics().Raycast(ray.origin, ray.direction, &hit, maxDistance, layerMask, triggers);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            unsigned layerMask, QueryTriggerInteraction triggers) {
    return CurrentPhysics().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}
// A line test is a ray limited to the distance between the points: from (0,0,0) to (3,0,4) the
// direction is (3,0,4) and maxDistance is 5. The direction is not normalised here, so maxDistance
// has to count world units, not multiples of the direction.
bool Physics::Linecast(const Vector3& start, const Vector3& end, unsigned layerMask, QueryTriggerInteraction triggers) {
    return CurrentPhysics().Raycast(start, end - start, nullptr, (end - start).magnitude(), layerMask, triggers);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, unsigned layerMask,
                       QueryTriggerInteraction triggers) {
    return CurrentPhysics().Raycast(start, end - start, &hit, (end - start).magnitude(), layerMask, triggers);
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, unsigned layerMask, QueryTriggerInteraction triggers) {
    return CurrentPhysics().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}
std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, unsigned layerMask,
                                              QueryTriggerInteraction triggers) {
    return CurrentPhysics().OverlapSphere(center, radius, layerMask, triggers);
}
std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, unsigned layerMask,
                                           QueryTriggerInteraction triggers) {
    return CurrentPhysics().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

}  // namespace engine
