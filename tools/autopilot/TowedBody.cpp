#include "tools/autopilot/TowedBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/CarController.h"
#include "vehicles/Velmora.h"

namespace {
constexpr float kMinLength = 2.0f;
constexpr float kDefaultLength = 8.0f;  // a body without wheels of its own
constexpr float kMaxFold = 0.5f;        // radians of fold asked for at most
constexpr float kFoldGain = 0.8f;       // per metre: how fast the fold is brought to the wanted one
}  // namespace

engine::Rigidbody* TowedBody::Of(const kits::CarController& car) {
    const Velmora* velmora = car.gameObject()->GetComponentInParent<Velmora>();
    engine::GameObject* body = velmora ? velmora->nowConnetBody.get() : nullptr;
    return body ? body->GetComponent<engine::Rigidbody>() : nullptr;
}

TowedBody::Pose TowedBody::Measure(const engine::Rigidbody& body) {
    const engine::Transform* t = body.gameObject()->transform();
    Pose pose;
    pose.hitch = GroundPose::At(t->position(), t->forward());
    float along = 0;
    int wheels = 0;
    for (const engine::WheelCollider* w : body.gameObject()->GetComponentsInChildren<engine::WheelCollider>()) {
        along += t->InverseTransformPoint(w->transform()->position()).z;
        ++wheels;
    }
    pose.length = wheels ? std::max(kMinLength, -along / static_cast<float>(wheels)) : kDefaultLength;
    return pose;
}

float TowedBody::BackingSteer(const Pose& body, const GroundPose& line, float vehicleYaw, float wheelbase,
                              float lockDegrees) {
    // Backing up, the body leads: aim the middle of its wheels at a point further back on the
    // line, turn that into the fold between vehicle and body that bends its path so, and steer the
    // vehicle to hold that fold (left alone a backed fold only grows).
    const GroundPose axle = body.hitch.Advanced(-body.length);
    const float travel = body.hitch.yaw + GroundPose::kPi;
    const float look = std::max(6.0f, body.length);
    const float along = (axle.x - line.x) * std::sin(line.yaw) + (axle.z - line.z) * std::cos(line.yaw);
    const GroundPose aim = GroundPose{line.x, line.z, line.yaw}.Advanced(along - look);
    const float dx = aim.x - axle.x, dz = aim.z - axle.z;
    const float distance = std::max(0.5f, std::hypot(dx, dz));
    const float alpha = GroundPose::Wrap(std::atan2(dx, dz) - travel);
    const float curvature = 2.0f * std::sin(alpha) / distance;
    const float wantedFold = std::asin(std::clamp(-curvature * body.length, -std::sin(kMaxFold), std::sin(kMaxFold)));
    const float fold = GroundPose::Wrap(vehicleYaw - body.hitch.yaw);
    const float wheels =
        std::atan(wheelbase * (std::sin(fold) / body.length + kFoldGain * (fold - wantedFold)));
    const float lock = std::max(5.0f, lockDegrees) * GroundPose::kPi / 180.0f;
    return std::clamp(wheels / lock, -1.0f, 1.0f);
}
