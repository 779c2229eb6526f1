#pragma once
// A scripted player for tests and --autoplay. It reads the running mission's target (the guide
// point or parking bay the mission arrow points at), plans a drive there that keeps clear of
// obstacles, and steers the player's vehicle along it through the same virtual axes the touch
// controls feed ("Vertical", "Horizontal", "Jump"), or by the on-screen wheel when the HUD shows
// that layout, slowing down to stop in a bay and holding still until the bay is done. Traffic it
// lets by where going on would meet it. On the way it presses the cab buttons the open star tasks ask for. It
// never moves the vehicle itself. Nothing in the game depends on it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "tools/autopilot/AutopilotGoal.h"
#include "tools/autopilot/DriveSection.h"
#include "tools/autopilot/StarTaskPlayer.h"
#include "tools/autopilot/VehicleGeometry.h"
#include "tools/autopilot/WheelFinger.h"

class ParkArea;

namespace kits {
class CarController;
struct VirtualAxis;
}  // namespace kits

class Autopilot : public engine::Script {
public:
    enum class Phase { Waiting, Driving, Holding, Recovering };

    // Speeds in m/s, accelerations in m/s².
    float cruiseSpeed = 8.0f;
    float bayApproachSpeed = 2.5f;  // on the last straight into a bay
    float lateralAcceleration = 2.0f;
    float brakeDeceleration = 1.2f;
    float turnMargin = 1.3f;     // planned turns are this much wider than the tightest
    float holdRetryTime = 4.0f;  // parked this long with the bay not done: back out, try again
    float stuckTime = 3.0f;      // pushing this long without moving: back off, plan again

    // Read-outs.
    Phase phase = Phase::Waiting;
    // The wheelbase the vehicle really turns by, learnt while driving: long vehicles with several
    // fixed axles scrub round a wider arc than their wheels promise.
    float turningWheelbase = 0;
    int plansMade = 0;
    int retries = 0;
    int tipsClosed = 0;
    int taskPresses() const { return tasks_.presses; }
    bool steeringByWheel() const { return wheel_.holding(); }

    // Drives to a point and stops there instead of following the mission (tests, tools).
    void DriveTo(const engine::Vector3& point);
    // Parks in a bay that is no mission target (a bus stop), lined up as for a mission's bay.
    void ParkIn(ParkArea* bay);
    void FollowMission();
    const AutopilotGoal& goal() const { return goal_; }
    kits::CarController* vehicle() const { return car_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static const char* PhaseName(Phase phase);
    static void Describe(engine::TypeBuilder<Autopilot>& t);

private:
    struct Pedals {
        float vertical = 0;
        float jump = 0;
    };

    bool FindVehicle();
    // A tip freezes the game until a tap; tap once it can be closed, as a player would.
    void CloseReadTips();
    AutopilotGoal CurrentGoal() const;
    void Plan(const char* why);
    void Follow(float dt);
    void Hold(float dt);
    // The straight run planned into a bay: long enough to line up a long wheelbase.
    float LeadIn() const;
    // Compares the bend driven since the last frame with the wheel angle that drove it.
    void LearnTurning(const GroundPose& rear);
    void StartRecovery(int direction, float length, const char* why);
    Pedals PedalsFor(float wanted, int direction) const;
    float ForwardSpeed() const;
    bool HullClear(const GroundPose& rearAxle) const;
    // The speed `wanted` on `section`, from `along` with `remaining` to a stop, left or cut to 0
    // by the traffic around; `giveWay` asks to back off for a car that stands waiting for it.
    float TrafficLimit(const DriveSection& section, float along, float remaining, float wanted, float dt,
                       bool& giveWay);
    static float GiveWayLength();
    void SetAxes(float vertical, float horizontal, float jump);

    engine::Ref<kits::CarController> car_;
    VehicleGeometry geometry_;
    AutopilotGoal goal_;
    bool overriding_ = false;
    AutopilotGoal override_;

    std::vector<DriveSection> sections_;
    size_t section_ = 0;
    size_t hint_ = 0;
    float stuckFor_ = 0;
    float heldFor_ = 0;
    float sincePlan_ = 0;
    float nextTapAt_ = 0;  // unscaled time
    GroundPose lastRear_;
    bool haveLastRear_ = false;
    float trafficWait_ = 0;  // seconds standing for a car that stands too

    StarTaskPlayer tasks_;
    WheelFinger wheel_;

    std::shared_ptr<kits::VirtualAxis> vertical_;
    std::shared_ptr<kits::VirtualAxis> horizontal_;
    std::shared_ptr<kits::VirtualAxis> jump_;
};
