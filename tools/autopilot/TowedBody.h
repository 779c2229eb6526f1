#pragma once
// The body (a trailer) the driven vehicle has hooked on, if any. While one is towed the autopilot
// leaves it out of its own clearance checks (it rides right behind the coupling), drives into bays
// forwards, and backs up only in a straight line after running on far enough to bring the body in
// line, steering the vehicle so that the body follows the line.
#include "tools/autopilot/GroundPose.h"

namespace engine {
class Rigidbody;
}
namespace kits {
class CarController;
}

class TowedBody {
public:
    // The towed body's rigid body, or null when nothing is hooked on.
    static engine::Rigidbody* Of(const kits::CarController& car);

    // The body's ground pose at the coupling (facing the vehicle) and the distance from the
    // coupling back to the middle of its wheels.
    struct Pose {
        GroundPose hitch;
        float length = 0;
    };
    static Pose Measure(const engine::Rigidbody& body);

    // The steering share (-1 … 1) that, backing up, brings the body onto the line through `line`
    // along its heading and keeps it there. `vehicleYaw` is the vehicle's heading, `wheelbase` the
    // one it turns by, `lockDegrees` its full steering lock.
    static float BackingSteer(const Pose& body, const GroundPose& line, float vehicleYaw, float wheelbase,
                              float lockDegrees);
};
