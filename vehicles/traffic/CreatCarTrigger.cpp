/*
 * Runs a roadside spawn point from its trigger events. NPC cars that enter are remembered in
 * occupyCars until they leave or cease to exist. A traffic zone's arrival asks rootSystem for a
 * new car if the spot is free, and the player's footprint hands rootSystem this point's position
 * and a heading.
 */
#include "vehicles/traffic/CreatCarTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"
#include "vehicles/traffic/EasyTrafficSystem.h"

namespace {
constexpr const char* kTrafficZone = "CarMainTrigger";
constexpr const char* kPlayerFootprint = "ParkCube";
}  // namespace

// Returns the first control point at or past tf in list order: with points at 0, 0.25 and 0.5, a
// tf of 0.3 gives the one at 0.5. Beyond the last point, or without a road, the result is null.
kits::SplineControlPoint* CreatCarTrigger::GetTarget(kits::Spline* road, float tf) {
    if (!road) return nullptr;
    for (const auto& point : road->ControlPoints())
        if (point && point->TF() >= tf) return point.get();
    return nullptr;
}

void CreatCarTrigger::ClearEmpty() {
    // A car destroyed inside the volume may never report an exit, and its dead reference would
    // keep the spot occupied.
    std::erase_if(occupyCars, [](const engine::Ref<engine::GameObject>& car) { return !car; });
}

// The volume is the spawn point's own box; ground and walls have no body, so only cars count.
bool CreatCarTrigger::IsSpawnVolumeBlocked() const {
    engine::Vector3 center = transform()->position();
    engine::Vector3 half{1.5f, 1.0f, 3.0f};
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) {
        center = transform()->TransformPoint(box->center());
        // OverlapBox takes half extents, so a box of 4 x 2 x 8 at scale 1 becomes 2 x 1 x 4.
        half = engine::Vector3::Scale(box->size(), transform()->lossyScale()) * 0.5f;
    }
    for (engine::Collider* c : engine::Physics::OverlapBox(center, half, transform()->rotation(), engine::Physics::AllLayers,
                                                           engine::QueryTriggerInteraction::Ignore))
        if (c->attachedRigidbody()) return true;
    return false;
}

void CreatCarTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    const int layer = engine::LayerMask::NameToLayer("NpcCar");
    // A negative number means that no such layer is defined; the object then goes on to the name
    // checks.
    if (layer >= 0 && object->layer == layer) {
        if (std::find(occupyCars.begin(), occupyCars.end(), object) == occupyCars.end()) occupyCars.emplace_back(object);
        return;
    }
    if (object->name == kTrafficZone) {
        ClearEmpty();
        // Both tests are needed: the list knows only NPC cars that entered, while the overlap
        // query also finds other bodies, such as the player's.
        if (occupyCars.empty() && rootSystem && !IsSpawnVolumeBlocked()) rootSystem->CreatCar(this);
        return;
    }
    if (object->name == kPlayerFootprint && rootSystem) {
        // Facing the player's way of travel: turned round when it drives against the road.
        const engine::Vector3 local = transform()->InverseTransformDirection(object->transform()->forward());
        engine::Quaternion facing = transform()->rotation();
        // Exactly crosswise, with z at 0, counts as driving against the road.
        if (local.z <= 0.0f) facing = facing * engine::Quaternion::AngleAxis(180.0f, engine::Vector3::up());
        rootSystem->FreashPoint(transform()->position(), facing.eulerAngles());
    }
}

void CreatCarTrigger::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    const int layer = engine::LayerMask::NameToLayer("NpcCar");
    if (layer >= 0 && object->layer == layer)
        std::erase_if(occupyCars, [object](const engine::Ref<engine::GameObject>& car) { return car == object; });
}

void CreatCarTrigger::Describe(engine::TypeBuilder<CreatCarTrigger>& t) {
    t.Base<engine::Script>();
    t.Field("rootSystem", &CreatCarTrigger::rootSystem);
    t.Field("target", &CreatCarTrigger::target);
    t.Method("ClearEmpty", &CreatCarTrigger::ClearEmpty);
}
