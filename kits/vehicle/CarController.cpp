/*
 * Simulates a car or bus on wheel colliders: engine, automatic gearbox, brakes, steering, engine
 * sound and wheel models. Update runs once per frame, turns the player's input into smoothed pedal
 * and steering values, counts down the engine start, and refreshes sound and models. FixedUpdate
 * reads those values in the physics step, works out direction, engine speed and gear, and writes
 * torque, brake and steering angle to the wheels. The two share state only through members, so
 * input read in one frame acts in the next physics step. Without a rigid body the physics part
 * does nothing.
 */
#include "kits/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/AudioClip.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/AudioSourceFactory.h"
#include "kits/vehicle/VehicleInput.h"

namespace kits {

using engine::Mathf;
using engine::Vector3;
using engine::WheelCollider;

namespace {
constexpr float kMsToKmh = 3.6f;
constexpr float kRadPerSecToRpm = 60.0f / 6.28318531f;
// The drive fades out over the last km/h before the top speed. A wider fade settles where the
// faded drive meets the drag, which for a heavy bus is several km/h short: the top speed would then
// never be reached, and the cab's "held at top speed" counter (within 1 km/h) never runs.
constexpr float kDriveFadeBand = 1.0f;
// Above the top speed the governor brakes over a wider band, gently, so it does not chatter.
constexpr float kGovernorBand = 5.0f;
}  // namespace

// Looks the body up on first use and keeps it. When the stored reference is empty the search runs
// again, so a body added later is still found.
engine::Rigidbody* CarController::rigid() const {
    if (engine::Rigidbody* body = body_.get()) return body;
    body_ = GetComponent<engine::Rigidbody>();
    return body_.get();
}

// The callers use each entry without a null check, so a set must hold no empty wheel.
CarController::WheelSet CarController::Wheels() const {
    WheelSet out;
    for (auto* w : {frontLeftWheel.get(), frontRightWheel.get(), rearLeftWheel.get(), rearRightWheel.get()}) out.Add(w);
    return out;
}

// Each test excludes one axle only, so a setting that is neither Rear nor Front drives all four
// wheels.
CarController::WheelSet CarController::DriveSet() const {
    WheelSet out;
    if (drive != DriveWheels::Rear) {
        out.Add(frontLeftWheel.get());
        out.Add(frontRightWheel.get());
    }
    if (drive != DriveWheels::Front) {
        out.Add(rearLeftWheel.get());
        out.Add(rearRightWheel.get());
    }
    return out;
}

// Reads the torque curve by straight lines between its points, which must be sorted by rising x.
// Outside the points the nearest end value holds, and an empty curve gives full torque. With
// points (0, 0.5) and (1, 1), x = 0.25 gives 0.5 + 0.5 * 0.25 = 0.625.
float CarController::CurveAt(float x) const {
    if (torqueCurve.empty()) return 1.0f;
    if (x <= torqueCurve.front().x) return torqueCurve.front().y;
    for (size_t i = 1; i < torqueCurve.size(); ++i) {
        const auto& a = torqueCurve[i - 1];
        const auto& b = torqueCurve[i];
        if (x <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
    }
    return torqueCurve.back().y;
}

// Only arms the timer; Update counts it down and then sets engineRunning. Until that happens there
// is no drive torque and no engine sound.
void CarController::StartEngine() {
    if (engineRunning || engineStarting) return;
    engineStarting = true;
    startTimer_ = engineStartUpTime;
}

// Clears the starting flag too, so a start still in progress is cancelled.
void CarController::KillEngine() {
    engineRunning = false;
    engineStarting = false;
}

// During the start-up engineRunning is still false, so a call then goes to StartEngine, which
// returns at once and leaves the timer alone.
void CarController::KillOrStartEngine() {
    if (engineRunning)
        KillEngine();
    else
        StartEngine();
}

void CarController::Awake() {
    if (runEngineAtAwake) {
        engineRunning = true;
        engineRPM = minEngineRPM;
    }
    // At least one gear must exist: ShiftTo and FixedUpdate clamp the gear to size - 1, and an
    // empty list would make that -1.
    if (gearRatios.empty()) gearRatios = {1.0f};
}

// The source starts at volume 0, and UpdateEngineSound sets the real volume and pitch from the
// first Update on. Without a clip engineSound_ stays empty and the car is silent.
void CarController::Start() {
    if (engineClip)
        engineSound_ = AudioSourceFactory::NewAudioSource(gameObject(), "Engine Sound", engineSoundMinDistance,
                                                          engineSoundMaxDistance, 0.0f, engineClip, true, engineRunning);
}

void CarController::Update() {
    float dt = engine::Time::deltaTime;
    if (canControl) {
        // An input object set on this car wins; otherwise the shared device input is read.
        VehicleInput& in = input_ ? *input_ : VehicleInput::Device();
        if (in.GetKeyDown(engine::KeyCode::I)) KillOrStartEngine();
        // One axis serves both pedals: the positive half is gas and the negative half, with its
        // sign turned, is brake. A pedal of -0.6 gives no gas and 0.6 brake.
        float pedal = in.GetAxis("Vertical");
        // Moves a share of 10 * dt towards the pedal each frame. At dt = 0.02 a floored pedal
        // gives 0.2, then 0.36. During a gear change the goal is 0, so the gas eases off and
        // builds up again afterwards.
        gasInput = Mathf::Lerp(gasInput, changingGear ? 0.0f : Mathf::Clamp(pedal, 0.0f, 1.0f), 10.0f * dt);
        brakeInput = Mathf::Lerp(brakeInput, -Mathf::Clamp(pedal, -1.0f, 0.0f), 10.0f * dt);
        handbrakeInput = in.GetAxis("Jump");
        steerInput = Mathf::Lerp(steerInput, in.GetAxis("Horizontal"), 20.0f * dt);
        boostInput = in.GetButton("Fire2") ? boostFactor : 1.0f;
    } else {
        // Without control the car holds itself with the handbrake. steerInput is not touched, so
        // the wheels keep their last angle.
        gasInput = brakeInput = 0.0f;
        handbrakeInput = 1.0f;
        boostInput = 1.0f;
    }
    // Outside the control check, so an engine start goes on even if control is taken away
    // meanwhile.
    if (engineStarting) {
        startTimer_ -= dt;
        if (startTimer_ <= 0) {
            engineStarting = false;
            engineRunning = true;
        }
    }
    UpdateEngineSound();
    PoseModels();
}

// Begins a shift; currentGear changes only when UpdateGearbox has waited out the delay.
// FixedUpdate gives no drive torque in between.
void CarController::ShiftTo(int gear) {
    gear = std::clamp(gear, 0, static_cast<int>(gearRatios.size()) - 1);
    if (gear == currentGear) return;
    targetGear_ = gear;
    changingGear = true;
    shiftTimer_ = gearShiftingDelay;
}

// Runs once per physics step, after the engine speed is updated. A shift in progress blocks any
// new decision, and in reverse the box stays in gear 0.
void CarController::UpdateGearbox(float dt) {
    if (changingGear) {
        shiftTimer_ -= dt;
        if (shiftTimer_ <= 0) {
            currentGear = targetGear_;
            changingGear = false;
        }
        return;
    }
    if (direction != 1) return;
    int last = static_cast<int>(gearRatios.size()) - 1;
    // Shifting up needs gas and room below the top speed; shifting down needs neither. The two
    // limits must lie far enough apart: going from ratio 3 to 2 at 6000 rpm drops the engine to
    // 4000, and if that were below the lower limit the box would shift straight back.
    if (engineRPM > gearShiftUpRPM && currentGear < last && gasInput > 0.1f && speed < maxspeed)
        ShiftTo(currentGear + 1);
    else if (engineRPM < gearShiftDownRPM && currentGear > 0)
        ShiftTo(currentGear - 1);
}

void CarController::FixedUpdate() {
    engine::Rigidbody* body = rigid();
    if (!body) return;
    float dt = engine::Time::fixedDeltaTime;
    Vector3 velocity = body->velocity();
    // Signed speed along the car's own nose, negative when rolling backwards. The public speed
    // below is the full length of the velocity, so it has no sign and includes sliding and
    // falling.
    float forwardKmh = transform()->InverseTransformDirection(velocity).z * kMsToKmh;
    speed = velocity.magnitude() * kMsToKmh;

    // Automatic reverse.
    if (direction == 1 && brakeInput > 0.1f && forwardKmh < 1.0f) {
        // Holding the brake until the car is below 1 km/h turns it into the reverse pedal. Gear 0
        // is set directly and a pending shift is dropped, since its target belongs to the old
        // direction.
        direction = -1;
        currentGear = 0;
        changingGear = false;
    } else if (direction == -1 && gasInput > 0.1f) {
        direction = 1;
        currentGear = 0;
        changingGear = false;
    }
    // In reverse the brake pedal is the throttle, so it must not brake as well. Pressing gas there
    // switches back to forward.
    float throttle = direction == 1 ? gasInput : brakeInput;
    float braking = direction == 1 ? brakeInput : 0.0f;

    // The engine follows the driven wheels through the gearbox, idling no lower than its minimum.
    auto driven = DriveSet();
    float wheelRpm = 0;
    for (auto* w : driven) wheelRpm += std::fabs(w->rpm());
    if (driven.count > 0) wheelRpm /= static_cast<float>(driven.count);
    float ratio = gearRatios[std::clamp(currentGear, 0, static_cast<int>(gearRatios.size()) - 1)] * finalDriveRatio;
    float target = 0;
    // Throttle lifts the idle floor: at a minimum of 1000 rpm, half throttle gives at least 1500
    // even with the wheels standing still. Above that the wheels lead, up to the maximum.
    if (engineRunning) target = std::clamp(std::max(minEngineRPM * (1.0f + throttle), wheelRpm * ratio), 0.0f, maxEngineRPM);
    engineRPM = Mathf::Lerp(engineRPM, target, 10.0f * dt);
    UpdateGearbox(dt);

    // Drive torque, faded out over the last few km/h before the top speed; above it (the top
    // speed was lowered, or a slope pushes) the governor brakes the car back down.
    float limit = direction == 1 ? maxspeed : maxReverseSpeed;
    // Speed in the direction of travel. Turning the sign in reverse lets the fade and the governor
    // below use one formula for both directions.
    float along = direction == 1 ? forwardKmh : -forwardKmh;
    float torque = 0;
    if (engineRunning && !changingGear && engineRPM < maxEngineRPM) {
        torque = engineTorque * CurveAt(engineRPM / maxEngineRPM) * ratio * throttle * boostInput;
        // With a limit of 100 km/h, 99.5 leaves half the torque and 100 or more leaves none. The
        // clamp keeps the factor from turning negative and driving backwards.
        torque *= Mathf::Clamp01((limit - along) / kDriveFadeBand);
    }
    // With the same limit, 102.5 km/h asks for half the brake and 105 or more for all of it. At or
    // below the limit it is 0.
    float governor = Mathf::Clamp01((along - limit) / kGovernorBand);
    // The torque is shared equally, and direction gives it its sign. With no driven wheel there is
    // nothing to divide by.
    float perWheel = driven.count == 0 ? 0.0f : direction * torque / static_cast<float>(driven.count);

    for (WheelCollider* w : Wheels()) {
        // Wheels that are not driven get an explicit 0, otherwise a changed drive setting would
        // leave the old torque on them.
        w->motorTorque = driven.Contains(w) ? perWheel : 0.0f;
        w->brakeTorque = std::max(braking, governor) * brakeTorque;
    }
    // Must come after the loop above, which overwrites brakeTorque. The handbrake acts on the rear
    // wheels only, and the stronger of the two brakes counts; they are not added.
    for (WheelCollider* w : {rearLeftWheel.get(), rearRightWheel.get()})
        if (w) w->brakeTorque = std::max(w->brakeTorque, Mathf::Clamp01(handbrakeInput) * handbrakeTorque);
    for (WheelCollider* w : {frontLeftWheel.get(), frontRightWheel.get()})
        if (w) w->steerAngle = steerInput * steerAngle;
    if (!rearSteerWheels.empty()) SteerRearAxle(steerInput * steerAngle);
}

// Turns extra rear wheels so that they roll around the same centre as the front axle. That centre
// lies level with the rear axle, so a wheel there gets 0, one behind it steers against the front
// and one ahead of it steers with the front. With a wheelbase of 6 m and 30 degrees in front, a
// wheel 1.5 m behind the axle gets about -8.2 degrees.
void CarController::SteerRearAxle(float frontAngle) {
    // Position along the car's length in its own space, so the result does not depend on where the
    // car stands or faces.
    auto alongBody = [this](const WheelCollider* w) {
        return transform()->InverseTransformPoint(w->transform()->position()).z;
    };
    float front = 0, rear = 0;
    int fronts = 0, rears = 0;
    for (const WheelCollider* w : {frontLeftWheel.get(), frontRightWheel.get()})
        if (w) front += alongBody(w), ++fronts;
    for (const WheelCollider* w : {rearLeftWheel.get(), rearRightWheel.get()})
        if (w) rear += alongBody(w), ++rears;
    // Each axle needs a wheel to measure from, and the wheelbase divides below. If either check
    // fails the extra wheels keep the angle they had.
    if (!fronts || !rears) return;
    front /= static_cast<float>(fronts);
    rear /= static_cast<float>(rears);
    const float wheelbase = front - rear;
    if (wheelbase <= 0.01f) return;
    const float turn = std::tan(frontAngle * Mathf::Deg2Rad) / wheelbase;  // 1 / radius at the rear axle
    for (const engine::Ref<WheelCollider>& w : rearSteerWheels)
        if (w) w->steerAngle = -std::atan(turn * (rear - alongBody(w.get()))) * Mathf::Rad2Deg;
}

void CarController::UpdateEngineSound() {
    engine::AudioSource* sound = engineSound_.get();
    if (!sound) return;
    // Stopping here also covers the start-up phase. Play is called only when the source is silent,
    // so a running loop is not restarted each frame.
    if (!engineRunning) {
        if (sound->isPlaying()) sound->Stop();
        return;
    }
    if (!sound->isPlaying()) sound->Play();
    // The lower bound of 1 guards against a maximum of 0. Half the maximum speed gives a load of
    // 0.5 and a pitch of 1.25.
    float load = Mathf::Clamp01(engineRPM / std::max(1.0f, maxEngineRPM));
    sound->pitch = Mathf::Lerp(0.7f, 1.8f, load);
    sound->volume = Mathf::Lerp(0.4f, 1.0f, gasInput);
}

// Copies each collider's world pose, with its suspension travel, steering and roll, to the visible
// wheel. A pair lacking its wheel or its model is skipped, so a car may have fewer of either.
void CarController::PoseModels() {
    std::pair<WheelCollider*, engine::Transform*> pairs[] = {{frontLeftWheel.get(), frontLeftModel.get()},
                                                             {frontRightWheel.get(), frontRightModel.get()},
                                                             {rearLeftWheel.get(), rearLeftModel.get()},
                                                             {rearRightWheel.get(), rearRightModel.get()}};
    for (auto [wheel, model] : pairs) {
        if (!wheel || !model) continue;
        Vector3 p;
        engine::Quaternion q;
        wheel->GetWorldPose(p, q);
        model->SetPositionAndRotation(p, q);
    }
}

// Registers members under text names. The compiler checks the member pointers but not the strings,
// so a rename has to be made in both places. Pedal values, current gear and engine speed are left
// out; speed is the only computed reading listed.
void CarController::Describe(engine::TypeBuilder<CarController>& t) {
    t.Base<engine::Script>();
    t.Field("frontLeftWheel", &CarController::frontLeftWheel);
    t.Field("frontRightWheel", &CarController::frontRightWheel);
    t.Field("rearLeftWheel", &CarController::rearLeftWheel);
    t.Field("rearRightWheel", &CarController::rearRightWheel);
    t.Field("rearSteerWheels", &CarController::rearSteerWheels);
    t.Field("frontLeftModel", &CarController::frontLeftModel);
    t.Field("frontRightModel", &CarController::frontRightModel);
    t.Field("rearLeftModel", &CarController::rearLeftModel);
    t.Field("rearRightModel", &CarController::rearRightModel);
    t.Field("drive", &CarController::drive);
    t.Field("engineTorque", &CarController::engineTorque);
    t.Field("torqueCurve", &CarController::torqueCurve);
    t.Field("minEngineRPM", &CarController::minEngineRPM);
    t.Field("maxEngineRPM", &CarController::maxEngineRPM);
    t.Field("runEngineAtAwake", &CarController::runEngineAtAwake);
    t.Field("engineStartUpTime", &CarController::engineStartUpTime);
    t.Field("gearRatios", &CarController::gearRatios);
    t.Field("finalDriveRatio", &CarController::finalDriveRatio);
    t.Field("gearShiftUpRPM", &CarController::gearShiftUpRPM);
    t.Field("gearShiftDownRPM", &CarController::gearShiftDownRPM);
    t.Field("gearShiftingDelay", &CarController::gearShiftingDelay);
    t.Field("brakeTorque", &CarController::brakeTorque);
    t.Field("handbrakeTorque", &CarController::handbrakeTorque);
    t.Field("maxspeed", &CarController::maxspeed);
    t.Field("maxReverseSpeed", &CarController::maxReverseSpeed);
    t.Field("steerAngle", &CarController::steerAngle);
    t.Field("boostFactor", &CarController::boostFactor);
    t.Field("engineClip", &CarController::engineClip);
    t.Field("engineSoundMinDistance", &CarController::engineSoundMinDistance);
    t.Field("engineSoundMaxDistance", &CarController::engineSoundMaxDistance);
    t.Field("canControl", &CarController::canControl);
    t.Field("speed", &CarController::speed);
    t.Method("StartEngine", &CarController::StartEngine);
    t.Method("KillEngine", &CarController::KillEngine);
    t.Method("KillOrStartEngine", &CarController::KillOrStartEngine);
}

}  // namespace kits
