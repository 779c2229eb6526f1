#pragma once
// The car controller of the vehicle kit: engine with a torque curve, automatic gearbox with
// automatic reverse, brakes and hand brake on four wheel colliders, a top speed, smoothed driver
// input and the engine sound.
//
// Each frame it reads its input (while canControl is on; off, it holds the hand brake) and each
// physics step it turns that into wheel torques and steering. Reversing needs no gear lever: brake
// input above 0.1 below 1 km/h forward engages reverse, gas above 0.1 in reverse shifts to first.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Math.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace kits {

class VehicleInput;

enum class DriveWheels { Front, Rear, All };

class CarController : public engine::Script {
public:
    // Wheels, and the models that follow them (optional).
    engine::Ref<engine::WheelCollider> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;
    // Wheels behind the rear axle that steer against the front wheels (an articulated bus's last
    // axle): each turns so that it points round the front wheels' turning centre on the rear
    // axle's line, so a long vehicle turns about its rear axle instead of scrubbing its tyres.
    std::vector<engine::Ref<engine::WheelCollider>> rearSteerWheels;
    engine::Ref<engine::Transform> frontLeftModel, frontRightModel, rearLeftModel, rearRightModel;
    DriveWheels drive = DriveWheels::Rear;

    // Engine: torque at the crank (N m) scaled by the curve over rpm / maxEngineRPM.
    float engineTorque = 400.0f;
    std::vector<engine::Vector2> torqueCurve{{0, 0.6f}, {0.25f, 0.85f}, {0.6f, 1.0f}, {0.9f, 0.85f}, {1, 0.7f}};
    float minEngineRPM = 800.0f;
    float maxEngineRPM = 6500.0f;
    bool runEngineAtAwake = true;
    float engineStartUpTime = 1.0f;  // seconds from the key to a running engine

    // Gearbox: forward ratios (reverse uses the first), final drive, shift points.
    std::vector<float> gearRatios{3.6f, 2.1f, 1.4f, 1.05f, 0.85f, 0.7f};
    float finalDriveRatio = 3.7f;
    float gearShiftUpRPM = 5800.0f;
    float gearShiftDownRPM = 2500.0f;
    float gearShiftingDelay = 0.3f;

    float brakeTorque = 2500.0f;      // per wheel, at full brake
    float handbrakeTorque = 8000.0f;  // rear wheels
    float maxspeed = 180.0f;          // top speed, km/h
    float maxReverseSpeed = 30.0f;    // km/h
    float steerAngle = 40.0f;         // front wheels at full lock, degrees
    float boostFactor = 2.5f;         // engine torque while "Fire2" is held

    // Engine sound, made on Start through the audio-source factory when a clip is set.
    std::shared_ptr<engine::AudioClip> engineClip;
    float engineSoundMinDistance = 5.0f;
    float engineSoundMaxDistance = 100.0f;

    // Driver control; off holds the car: hand brake 1, gas and brake 0.
    bool canControl = true;

    // Read-outs. speed is km/h, always positive, worked out every physics step (a write holds
    // until the next one).
    float speed = 0.0f;
    float engineRPM = 0.0f;
    bool engineRunning = false;
    bool engineStarting = false;
    int currentGear = 0;
    int direction = 1;  // 1 forward gears, -1 reverse
    bool changingGear = false;
    // Smoothed inputs.
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float handbrakeInput = 0.0f;
    float steerInput = 0.0f;
    float boostInput = 1.0f;

    engine::Rigidbody* rigid() const;
    engine::AudioSource* engineSound() const { return engineSound_.get(); }
    // Null returns to the device and touch controls.
    void SetInput(VehicleInput* input) { input_ = input; }

    void StartEngine();
    void KillEngine();
    void KillOrStartEngine();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<CarController>& t);

private:
    // The wheels that are set, and those the engine drives; no allocation per step.
    struct WheelSet {
        engine::WheelCollider* items[4] = {};
        int count = 0;
        void Add(engine::WheelCollider* w) {
            if (w) items[count++] = w;
        }
        engine::WheelCollider** begin() { return items; }
        engine::WheelCollider** end() { return items + count; }
        bool Contains(const engine::WheelCollider* w) const {
            for (int i = 0; i < count; ++i)
                if (items[i] == w) return true;
            return false;
        }
    };
    WheelSet Wheels() const;
    void SteerRearAxle(float frontAngle);
    WheelSet DriveSet() const;
    float CurveAt(float rpmFraction) const;
    void ShiftTo(int gear);
    void UpdateGearbox(float dt);
    void UpdateEngineSound();
    void PoseModels();

    VehicleInput* input_ = nullptr;
    mutable engine::Ref<engine::Rigidbody> body_;  // found once; looked for again once it is gone
    engine::Ref<engine::AudioSource> engineSound_;
    float startTimer_ = 0.0f;
    float shiftTimer_ = 0.0f;
    int targetGear_ = 0;
};

}  // namespace kits
