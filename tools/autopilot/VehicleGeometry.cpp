/*
 * Reads the vehicle's wheels and footprint box in the body's own local space and turns them into
 * the few lengths the autopilot steers by. Measure starts from the struct's defaults and
 * overwrites only what it can find, wheels first, because the fallback for a missing footprint
 * needs the axle figures. TurnRadius and RearAxlePose then work from the stored wheelbase and rear
 * axle alone, without looking at the wheels again.
 */
#include "tools/autopilot/VehicleGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/CarController.h"

namespace {

// The footprint is a direct child of the body by convention; a deeper one is still found.
engine::Transform* FindFootprint(engine::Transform* body) {
    // Depth first: a match deep under an earlier child wins over a direct child that comes later.
    // The body itself is not tested.
    for (engine::Transform* child : body->children()) {
        if (child->gameObject()->name == "ParkCube") return child;
        if (engine::Transform* deeper = FindFootprint(child)) return deeper;
    }
    return nullptr;
}

}  // namespace

VehicleGeometry VehicleGeometry::Measure(const kits::CarController& car) {
    VehicleGeometry g;
    engine::Transform* body = car.transform();
    auto local = [body](engine::WheelCollider* w) {
        return body->InverseTransformPoint(w->transform()->position());
    };

    // The front wheels steer, and so do the rear-steer wheels behind the rear axle; every other
    // wheel of the vehicle (a second rear axle too) holds the line it turns about.
    engine::WheelCollider* front[] = {car.frontLeftWheel.get(), car.frontRightWheel.get()};
    float frontZ = 0, rearZ = 0, height = 0;
    int frontCount = 0, rearCount = 0;
    for (auto* w : front)
        if (w) {
            engine::Vector3 p = local(w);
            frontZ += p.z;
            height += p.y;
            // The last front wheel present sets the radius, and it stays set even when the axle
            // figures fall back to their defaults.
            g.wheelRadius = w->radius;
            ++frontCount;
        }
    for (auto* w : car.gameObject()->GetComponentsInChildren<engine::WheelCollider>(true)) {
        if (w == front[0] || w == front[1]) continue;
        bool steers = false;
        for (const auto& rearSteer : car.rearSteerWheels) steers |= rearSteer.get() == w;
        if (steers) continue;
        engine::Vector3 p = local(w);
        rearZ += p.z;
        height += p.y;
        ++rearCount;
    }
    // Both counts must be above zero, as each is divided by. Front wheels at z 1.4 and rear pairs
    // at -1.0 and -2.2 give a rear axle at -1.6, midway between the pairs, and a wheelbase of 3.0.
    if (frontCount && rearCount) {
        frontZ /= static_cast<float>(frontCount);
        g.rearAxle = rearZ / static_cast<float>(rearCount);
        g.wheelbase = std::max(0.5f, frontZ - g.rearAxle);
        g.axleHeight = height / static_cast<float>(frontCount + rearCount);
    } else {
        engine::LogWarning("Autopilot: the vehicle's wheels are not all set, steering by guesswork", &car);
    }

    engine::Transform* footprint = FindFootprint(body);
    auto* box = footprint ? footprint->gameObject()->GetComponent<engine::BoxCollider>() : nullptr;
    if (box) {
        // Through world space and back, so the child's own offset, rotation and scale count in the
        // centre.
        engine::Vector3 middle = body->InverseTransformPoint(footprint->TransformPoint(box->center()));
        engine::Vector3 size = engine::Vector3::Scale(box->size(), footprint->lossyScale());
        g.footprintCenter = middle.z;
        // A mirrored object has a negative scale, so the sign is dropped.
        g.footprintHalfLength = 0.5f * std::fabs(size.z);
        g.footprintHalfWidth = 0.5f * std::fabs(size.x);
    } else {
        engine::LogWarning("Autopilot: the vehicle has no ParkCube footprint, parking by the wheels", &car);
        // Halfway between the axles; the half sizes keep their defaults.
        g.footprintCenter = g.rearAxle + g.wheelbase / 2;
    }
    return g;
}

float VehicleGeometry::TurnRadius(float steerDegrees) const {
    // Left and right locks count alike, and the lower bound keeps the tangent off zero: with a
    // wheelbase of 3, a lock of 30 degrees gives about 5.2, and a lock of 0 is taken as 5 degrees,
    // about 34.
    float lock = std::clamp(std::fabs(steerDegrees), 5.0f, 60.0f) * GroundPose::kPi / 180.0f;
    return wheelbase / std::tan(lock);
}

GroundPose VehicleGeometry::RearAxlePose(const engine::Transform& body) const {
    engine::Vector3 p = body.TransformPoint({0, 0, rearAxle});
    return GroundPose::At(p, body.forward());
}
