/*
 * Links waypoints on contact: an unlinked point takes over the link of the point it touches, then
 * destroys that object.
 */
#include "vehicles/traffic/RoadPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

void RoadPoint::Awake() {
    engine::Destroy(gameObject());
}

void RoadPoint::OnTriggerEnter(engine::Collider& other) {
    if (next) return;
    auto* point = other.gameObject()->GetComponent<RoadPoint>();
    if (!point || point == this) return;
    // Read before the other object is destroyed; it may be empty, which leaves this point open to
    // another join.
    next = point->next;
    engine::Destroy(point->gameObject());
}

void RoadPoint::Describe(engine::TypeBuilder<RoadPoint>& t) {
    t.Base<engine::Script>();
    t.Field("next", &RoadPoint::next);
    t.Method("LoadCar", &RoadPoint::LoadCar);
}
