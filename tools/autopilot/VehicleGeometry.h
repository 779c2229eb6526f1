#pragma once
// What the autopilot needs to know of the vehicle it drives, measured from its parts: where the
// rear axle sits (the point it steers by), the wheelbase, how far the wheels turn, and the
// footprint ("ParkCube") that has to end up inside a bay. Lengths are along the vehicle's own
// forward axis, relative to the object that carries the car controller.
#include "tools/autopilot/GroundPose.h"

namespace kits {
class CarController;
}
namespace engine {
class Transform;
}

struct VehicleGeometry {
    float rearAxle = -1.5f;  // local z of the rear axle
    float wheelbase = 3.0f;
    float wheelRadius = 0.4f;
    float axleHeight = 0.4f;           // local y of the wheel centres
    float footprintCenter = 0;         // local z of the footprint's middle
    float footprintHalfLength = 2.5f;  // world units
    float footprintHalfWidth = 1.0f;

    // Measured from the controller's wheels and the "ParkCube" child; parts that are missing keep
    // the defaults above, with a log line.
    static VehicleGeometry Measure(const kits::CarController& car);

    // How far ahead of the rear axle the footprint's middle is.
    float FootprintAhead() const { return footprintCenter - rearAxle; }
    // The tightest radius the rear axle can turn at this steering lock (degrees).
    float TurnRadius(float steerDegrees) const;
    // The rear axle's ground pose for a vehicle transform.
    GroundPose RearAxlePose(const engine::Transform& body) const;
};
