#include "tools/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/TouchInput.h"
#include "kits/touch/VirtualAxis.h"
#include "kits/vehicle/CarController.h"
#include "levels/rule/LevelRuleLink.h"
#include "levels/triggers/DeadZone.h"
#include "levels/triggers/ParkArea.h"
#include "levels/nodes/Tip.h"
#include "vehicles/cab/CarMachineCtrl.h"
#include "levels/nodes/TipNode.h"
#include "tools/autopilot/DrivePlanner.h"
#include "tools/autopilot/FirstActiveOfType.h"
#include "tools/autopilot/TowedBody.h"

namespace {

constexpr float kOffRoute = 3.0f;      // metres from the route before planning again
constexpr float kReplanPause = 1.0f;   // seconds between plans made for being off the route
constexpr float kStopReached = 0.3f;   // metres short of a stop that count as there
constexpr float kStill = 0.3f;         // m/s
constexpr float kReverseSpeed = 2.0f;  // m/s when backing up
constexpr float kTowedReverseSpeed = 1.5f;
constexpr float kCreepSpeed = 0.6f;    // m/s left for the last metres to a stop
constexpr float kHullMargin = 0.15f;   // metres around the footprint kept clear when planning
constexpr float kHullLift = 0.25f;     // metres above the wheel centres where the hull starts
constexpr float kHullHeight = 1.2f;
constexpr float kRecoveryLength = 5.0f;
constexpr float kTapInterval = 0.5f;  // seconds of real time between taps on a tip
// Turning is learnt only from clear bends driven at some speed, and settles over a few seconds.
constexpr float kLearnSpeed = 1.5f;         // m/s
constexpr float kLearnSteer = 0.15f;        // share of full lock
constexpr float kLearnRate = 0.5f;          // per second
constexpr float kMaxTurningStretch = 4.0f;  // learnt wheelbase at most this many times the measured one

}  // namespace

void Autopilot::OnEnable() {
    vertical_ = std::make_shared<kits::VirtualAxis>("Vertical");
    horizontal_ = std::make_shared<kits::VirtualAxis>("Horizontal");
    jump_ = std::make_shared<kits::VirtualAxis>("Jump");
    kits::TouchInput::RegisterVirtualAxis(vertical_);
    kits::TouchInput::RegisterVirtualAxis(horizontal_);
    kits::TouchInput::RegisterVirtualAxis(jump_);
}

void Autopilot::OnDisable() {
    wheel_.Release();
    for (auto* axis : {&vertical_, &horizontal_, &jump_})
        if (*axis) {
            (*axis)->value = 0;
            kits::TouchInput::UnregisterVirtualAxis(*axis);
        }
}

void Autopilot::SetAxes(float vertical, float horizontal, float jump) {
    if (vertical_) vertical_->value = vertical;
    // With the wheel layout shown the wheel steers; the own axis rests so the wheel's is read.
    bool byWheel = false;
    if (car_)
        byWheel = wheel_.Steer(*car_, horizontal);
    else
        wheel_.Release();
    if (horizontal_) horizontal_->value = byWheel ? 0.0f : horizontal;
    if (jump_) jump_->value = jump;
}

void Autopilot::DriveTo(const engine::Vector3& point) {
    overriding_ = true;
    override_ = {};
    override_.kind = AutopilotGoal::Kind::Point;
    override_.position = point;
}

void Autopilot::ParkIn(ParkArea* bay) {
    overriding_ = true;
    override_ = AutopilotGoal::Classify(bay ? bay->transform() : nullptr);
}

void Autopilot::FollowMission() {
    overriding_ = false;
}

bool Autopilot::FindVehicle() {
    if (car_) return true;
    // The level's own vehicle first; outside a level, the one tagged as the player's.
    LevelRuleLink* level = LevelRuleLink::Running();
    kits::CarController* car = level ? level->PlayerCar() : nullptr;
    engine::GameObject* tagged = car ? nullptr : engine::GameObject::FindWithTag("Player");
    if (tagged) {
        car = tagged->GetComponent<kits::CarController>();
        if (!car) car = tagged->GetComponentInChildren<kits::CarController>();
        if (!car) car = tagged->GetComponentInParent<kits::CarController>();
    }
    if (!car) return false;
    car_ = car;
    geometry_ = VehicleGeometry::Measure(*car);
    turningWheelbase = geometry_.wheelbase;
    haveLastRear_ = false;
    sections_.clear();
    goal_ = {};
    engine::Log("Autopilot: driving " + car->gameObject()->name, this);
    return true;
}

AutopilotGoal Autopilot::CurrentGoal() const {
    if (overriding_) return override_;
    return AutopilotGoal::FromMission(car_->transform());
}

float Autopilot::ForwardSpeed() const {
    engine::Rigidbody* body = car_->rigid();
    if (!body) return 0;
    return engine::Vector3::Dot(body->velocity(), car_->transform()->forward());
}

bool Autopilot::HullClear(const GroundPose& rearAxle) const {
    engine::Rigidbody* own = car_->rigid();
    engine::Rigidbody* towed = TowedBody::Of(*car_);
    const float axleY = car_->transform()->TransformPoint({0, geometry_.axleHeight, 0}).y;
    GroundPose middle = rearAxle.Advanced(geometry_.FootprintAhead());
    engine::Vector3 center = middle.Position(axleY + kHullLift + kHullHeight / 2);
    engine::Vector3 half{geometry_.footprintHalfWidth + kHullMargin, kHullHeight / 2,
                         geometry_.footprintHalfLength + kHullMargin};
    auto rotation = engine::Quaternion::Euler(0, middle.yaw * 180.0f / GroundPose::kPi, 0);
    for (engine::Collider* c : engine::Physics::OverlapBox(center, half, rotation, engine::Physics::AllLayers,
                                                           engine::QueryTriggerInteraction::Collide)) {
        if (c->attachedRigidbody() == own || (towed && c->attachedRigidbody() == towed)) continue;
        // Zones are driven through, except the ones that end the level.
        if (c->isTrigger()) {
            if (c->gameObject()->GetComponent<DeadZone>()) return false;
            continue;
        }
        // The ground and kerbs stay below the hull.
        if (c->bounds().max().y < axleY + kHullLift) continue;
        return false;
    }
    return true;
}

void Autopilot::Plan(const char* why) {
    const GroundPose rear = geometry_.RearAxlePose(*car_->transform());
    DrivePlanner::Settings settings;
    VehicleGeometry turning = geometry_;
    turning.wheelbase = turningWheelbase;
    settings.turnRadius = turning.TurnRadius(car_->steerAngle) * turnMargin;
    settings.leadIn = LeadIn();
    if (engine::Rigidbody* towed = TowedBody::Of(*car_)) settings.towedLength = TowedBody::Measure(*towed).length;
    DrivePlanner planner(settings, geometry_);
    DrivePlanner::Plan plan =
        planner.PlanTo(rear, goal_, [this](const GroundPose& p) { return HullClear(p); });
    sections_ = std::move(plan.sections);
    section_ = 0;
    hint_ = 0;
    sincePlan_ = 0;
    stuckFor_ = 0;
    heldFor_ = 0;
    phase = sections_.empty() ? Phase::Waiting : Phase::Driving;
    ++plansMade;
    engine::Log("Autopilot: " + std::string(why) + ", " + AutopilotGoal::KindName(goal_.kind) + " " +
                    (goal_.source ? goal_.source->gameObject()->name : std::string("point")) + " in " +
                    std::to_string(static_cast<int>(plan.length + 0.5f)) + " m",
                this);
    if (!plan.clear)
        engine::LogWarning("Autopilot: every way to the goal is blocked, trying the shortest", this);
}

void Autopilot::StartRecovery(int direction, float length, const char* why) {
    const GroundPose rear = geometry_.RearAxlePose(*car_->transform());
    sections_ = {DriveSection::Straight(rear, length, direction, true)};
    section_ = 0;
    hint_ = 0;
    stuckFor_ = 0;
    heldFor_ = 0;
    phase = Phase::Recovering;
    ++retries;
    engine::Log(std::string("Autopilot: ") + why + ", backing off", this);
}

Autopilot::Pedals Autopilot::PedalsFor(float wanted, int direction) const {
    const float v = ForwardSpeed();
    if (direction > 0) {
        if (v < -kStill) return {0.6f, 0};  // rolling back: forward gas also leaves reverse
        if (wanted < 0.05f)
            return v > 0.8f ? Pedals{-std::clamp(0.3f + 0.3f * v, 0.0f, 1.0f), 0} : Pedals{0, 1};
        const float error = wanted - v;
        if (error > 0) return {std::clamp(0.15f + 0.5f * error, 0.1f, 1.0f), 0};
        // A negative pedal brakes only while rolling: slower than 1 km/h it selects reverse.
        if (error < -0.6f && v > 0.8f) return {std::clamp(0.4f * error, -1.0f, -0.15f), 0};
        if (error < -0.6f) return {0, std::clamp(-0.5f * error, 0.0f, 1.0f)};
        return {};
    }
    const float back = -v;
    if (car_->direction == 1) {
        if (v > kStill) return {0, 1};  // stop first; a negative pedal at a standstill selects reverse
        return {-0.5f, 0};
    }
    if (wanted < 0.05f) return {0, 1};
    const float error = wanted - back;
    if (error > 0) return {-std::clamp(0.15f + 0.5f * error, 0.1f, 1.0f), 0};
    // In reverse the pedal only drives; the hand brake slows.
    if (error < -0.4f) return {0, std::clamp(-0.6f * error, 0.2f, 1.0f)};
    return {};
}

void Autopilot::Follow(float dt) {
    sincePlan_ += dt;
    if (section_ >= sections_.size()) {
        Plan("the route ran out");
        if (sections_.empty()) {
            SetAxes(0, 0, 1);
            return;
        }
    }
    const DriveSection& s = sections_[section_];
    const GroundPose rear = geometry_.RearAxlePose(*car_->transform());
    const auto projection = s.Project(rear.x, rear.z, hint_);
    hint_ = projection.index;
    if (projection.lateral > kOffRoute && sincePlan_ > kReplanPause && phase == Phase::Driving) {
        Plan("off the route");
        return;
    }

    const int dir = s.direction();
    const float v = ForwardSpeed();
    float remaining = s.length() - projection.along;
    if (projection.along >= s.length() - 0.05f) {
        // Past the end the projection stops there; measure the overshoot along the travel.
        const GroundPose& end = s.end();
        const float over = (rear.x - end.x) * std::sin(end.yaw) + (rear.z - end.z) * std::cos(end.yaw);
        remaining = std::min(remaining, -over * static_cast<float>(dir));
    }

    // Steering: aim at a point ahead on the route and turn by the arc that reaches it.
    const float look = std::clamp(3.0f + 0.5f * std::fabs(v), 3.5f, 10.0f);
    const GroundPose aim = s.PoseAt(projection.along + look);
    const float travelYaw = rear.yaw + (dir < 0 ? GroundPose::kPi : 0.0f);
    const float dx = aim.x - rear.x, dz = aim.z - rear.z;
    const float distance = std::max(0.5f, std::hypot(dx, dz));
    const float alpha = GroundPose::Wrap(std::atan2(dx, dz) - travelYaw);
    const float curvature = 2.0f * std::sin(alpha) / distance;
    const float lock = std::max(5.0f, car_->steerAngle) * GroundPose::kPi / 180.0f;
    // Backing up, the same wheel angle bends the travel the other way.
    float steer =
        std::clamp(std::atan(curvature * turningWheelbase) / lock, -1.0f, 1.0f) * static_cast<float>(dir);
    engine::Rigidbody* towed = dir < 0 ? TowedBody::Of(*car_) : nullptr;
    if (towed)
        steer = TowedBody::BackingSteer(TowedBody::Measure(*towed), s.end(), rear.yaw, turningWheelbase,
                                        car_->steerAngle);
    LearnTurning(rear);

    // Speed: what the bends ahead allow, then what stopping in time allows.
    float wanted = dir > 0 ? cruiseSpeed : towed ? kTowedReverseSpeed : kReverseSpeed;
    const float bend = s.CurvatureAhead(projection.along, 4.0f + 2.0f * std::fabs(v));
    if (bend > 1e-3f) wanted = std::min(wanted, std::sqrt(lateralAcceleration / bend));
    if (s.stopAtEnd()) {
        if (goal_.kind == AutopilotGoal::Kind::Bay && section_ + 1 == sections_.size() &&
            phase == Phase::Driving && remaining < 25.0f)
            wanted = std::min(wanted, bayApproachSpeed);
        wanted = std::min(wanted, std::sqrt(2.0f * brakeDeceleration * std::max(0.0f, remaining - 0.2f)));
        if (remaining > kStopReached) wanted = std::max(wanted, kCreepSpeed);
        if (remaining <= kStopReached) wanted = 0;
    }

    // Traffic crosses or drives ahead: wait for a gap, which is no sign of being stuck; a car that
    // waits for the vehicle in turn is let by.
    bool giveWay = false;
    wanted = TrafficLimit(s, projection.along, remaining, wanted, dt, giveWay);
    if (giveWay) {
        StartRecovery(-dir, GiveWayLength(), "traffic waits for it");
        return;
    }

    if (wanted > 0.8f && std::fabs(v) < 0.2f)
        stuckFor_ += dt;
    else
        stuckFor_ = 0;
    if (stuckFor_ > stuckTime) {
        StartRecovery(-dir, kRecoveryLength, "stuck");
        return;
    }

    Pedals pedals = PedalsFor(wanted, dir);
    SetAxes(pedals.vertical, steer, pedals.jump);

    const bool done = s.stopAtEnd() ? remaining <= kStopReached && std::fabs(v) < kStill : remaining <= 0;
    if (!done) return;
    ++section_;
    hint_ = 0;
    if (section_ < sections_.size()) return;
    if (phase == Phase::Recovering) {
        Plan("backed off");
    } else if (s.stopAtEnd()) {
        phase = Phase::Holding;
        heldFor_ = 0;
    }
}

void Autopilot::LearnTurning(const GroundPose& rear) {
    const GroundPose last = lastRear_;
    const bool fresh = haveLastRear_;
    lastRear_ = rear;
    haveLastRear_ = true;
    const float v = ForwardSpeed();
    if (!fresh || std::fabs(v) < kLearnSpeed || std::fabs(car_->steerInput) < kLearnSteer) return;
    const float moved = GroundPose::Distance(last, rear) * (v < 0 ? -1.0f : 1.0f);
    const float turned = GroundPose::Wrap(rear.yaw - last.yaw);
    if (std::fabs(moved) < 1e-3f || std::fabs(turned) < 1e-5f) return;
    const float bend = turned / moved;  // 1 / radius, signed like the steering
    const float wheels = std::tan(car_->steerInput * car_->steerAngle * GroundPose::kPi / 180.0f);
    if (bend * wheels <= 0) return;  // sliding the wrong way: nothing to learn from
    const float sample =
        std::clamp(wheels / bend, geometry_.wheelbase, geometry_.wheelbase * kMaxTurningStretch);
    turningWheelbase += (sample - turningWheelbase) * std::min(1.0f, kLearnRate * engine::Time::deltaTime);
}

float Autopilot::LeadIn() const {
    return std::max(10.0f, 1.5f * geometry_.wheelbase + 6.0f);
}

void Autopilot::Hold(float dt) {
    SetAxes(0, 0, 1);
    heldFor_ += dt;
    if (goal_.kind != AutopilotGoal::Kind::Bay) return;
    // A bay that should have been done by now does not see the vehicle inside its lines.
    const float patience = std::max(holdRetryTime, (goal_.bay ? goal_.bay->completeTime : 0.0f) + 2.0f);
    if (heldFor_ > patience) {
        const int lastDir = sections_.empty() ? 1 : sections_.back().direction();
        StartRecovery(-lastDir, LeadIn(), "the bay did not take the vehicle");
    }
}

void Autopilot::CloseReadTips() {
    if (engine::Time::timeScale > 0 || engine::Time::unscaledTime < nextTapAt_) return;
    bool waiting = false;
    // Asked every frame of a pause: the lists are gathered only after something was attached.
    for (const engine::Ref<TipNode>& node : GatheredOfType<TipNode>())
        if (node && node->gameObject()->activeInHierarchy()) waiting |= node->isActive && node->readOver;
    for (const engine::Ref<Tip>& tip : GatheredOfType<Tip>())
        if (tip && tip->gameObject()->activeInHierarchy()) waiting |= tip->readOver;
    if (!waiting) return;
    nextTapAt_ = engine::Time::unscaledTime + kTapInterval;
    engine::ScriptedInput::Install(engine::World::Current()).Tap({10, 10});
    ++tipsClosed;
}

void Autopilot::Update() {
    CloseReadTips();
    if (!FindVehicle()) {
        SetAxes(0, 0, 0);
        phase = Phase::Waiting;
        return;
    }
    engine::Rigidbody* body = car_->rigid();
    if (!body || body->isKinematic()) {  // being placed on its start point
        SetAxes(0, 0, 1);
        phase = Phase::Waiting;
        sections_.clear();
        goal_ = {};
        return;
    }
    const float dt = engine::Time::deltaTime;
    if (dt <= 0) return;  // paused: keep the pedals as they are
    if (auto* cab = car_->GetComponent<CarMachineCtrl>()) tasks_.Update(*cab);
    // A loading crane or forklift has the wheel: wait for it, neither stuck nor refused by the bay.
    if (!car_->canControl) {
        heldFor_ = 0;
        stuckFor_ = 0;
        return;
    }

    AutopilotGoal goal = CurrentGoal();
    if (!goal.valid()) {
        goal_ = {};
        sections_.clear();
        phase = Phase::Waiting;
        SetAxes(0, 0, 1);
        return;
    }
    if (!goal.SameAs(goal_)) {
        goal_ = goal;
        retries = 0;
        Plan("new goal");
    }
    if (phase == Phase::Holding)
        Hold(dt);
    else
        Follow(dt);
}

const char* Autopilot::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Waiting:
            return "waiting";
        case Phase::Driving:
            return "driving";
        case Phase::Holding:
            return "holding";
        case Phase::Recovering:
            return "recovering";
    }
    return "?";
}

void Autopilot::Describe(engine::TypeBuilder<Autopilot>& t) {
    t.Base<engine::Script>();
    t.Field("cruiseSpeed", &Autopilot::cruiseSpeed);
    t.Field("bayApproachSpeed", &Autopilot::bayApproachSpeed);
    t.Field("lateralAcceleration", &Autopilot::lateralAcceleration);
    t.Field("brakeDeceleration", &Autopilot::brakeDeceleration);
    t.Field("turnMargin", &Autopilot::turnMargin);
    t.Field("holdRetryTime", &Autopilot::holdRetryTime);
    t.Field("stuckTime", &Autopilot::stuckTime);
    t.Field("turningWheelbase", &Autopilot::turningWheelbase);
    t.Method("FollowMission", &Autopilot::FollowMission);
}
