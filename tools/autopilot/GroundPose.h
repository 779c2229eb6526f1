#pragma once
// A vehicle's pose on the ground plane: x and z in world units, and its heading as a yaw in
// radians measured from +z towards +x (the engine's Euler yaw, in radians). A positive turn of
// the yaw is a turn to the right, the way a positive steer angle turns the wheels.
#include <cmath>

#include "engine/math/Vector3.h"

struct GroundPose {
    float x = 0;
    float z = 0;
    float yaw = 0;

    engine::Vector3 Forward() const { return {std::sin(yaw), 0, std::cos(yaw)}; }
    engine::Vector3 Position(float height = 0) const { return {x, height, z}; }
    // The pose moved along its own heading.
    GroundPose Advanced(float distance) const {
        return {x + std::sin(yaw) * distance, z + std::cos(yaw) * distance, yaw};
    }
    GroundPose Reversed() const { return {x, z, yaw + kPi}; }

    static constexpr float kPi = 3.14159265358979f;
    // Yaw of a direction on the ground plane (its height ignored).
    static float YawOf(const engine::Vector3& direction) { return std::atan2(direction.x, direction.z); }
    static GroundPose At(const engine::Vector3& position, const engine::Vector3& forward) {
        return {position.x, position.z, YawOf(forward)};
    }
    // Wraps an angle to (-pi, pi].
    static float Wrap(float angle) {
        angle = std::fmod(angle + kPi, 2 * kPi);
        if (angle <= 0) angle += 2 * kPi;
        return angle - kPi;
    }
    static float Distance(const GroundPose& a, const GroundPose& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }
};
