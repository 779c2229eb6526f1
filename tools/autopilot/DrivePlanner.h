#pragma once
// Turns a goal into stretches to drive. Every way in is tried (through a gate either way; into a
// bay facing either end, or the one end it demands: driving in forwards, running on past it in
// line and backing straight in, or passing it along the aisle and backing in round a quarter
// turn; several turn radii) and the shortest one whose swept hull stays clear of obstacles wins.
// Backing in costs extra, so it is chosen when driving in is blocked or much longer.
#include <functional>
#include <vector>

#include "tools/autopilot/AutopilotGoal.h"
#include "tools/autopilot/DriveSection.h"
#include "tools/autopilot/VehicleGeometry.h"

class DrivePlanner {
public:
    struct Settings {
        float turnRadius = 8.0f;       // the vehicle's tightest radius with a margin
        float leadIn = 10.0f;          // straight run into a bay
        float gateRunOn = 15.0f;       // straight run on past a gate
        float reversePenalty = 20.0f;  // metres a backing-in counts extra
        float sampleStep = 0.5f;
        float clearanceStep = 1.5f;  // hull checks along a candidate
        float clearanceSkip = 3.0f;  // the first metres are where the vehicle stands now
        // Towing a body this long (0: nothing): bays are driven into forwards, or backed into
        // straight after a run on far enough to bring the body in line behind the vehicle.
        float towedLength = 0;
    };
    // Whether the vehicle's hull is clear with its rear axle at that pose.
    using ClearTest = std::function<bool(const GroundPose&)>;

    struct Plan {
        std::vector<DriveSection> sections;
        bool clear = true;  // false: every way in was blocked, the shortest is driven anyway
        float length = 0;
    };

    DrivePlanner(Settings settings, VehicleGeometry geometry) : settings_(settings), geometry_(geometry) {}

    // The rear-axle pose at which the vehicle's footprint stands in the middle of a bay, facing
    // `yaw`.
    GroundPose BayPose(const AutopilotGoal& goal, float yaw) const;

    Plan PlanTo(const GroundPose& rearAxle, const AutopilotGoal& goal, const ClearTest& clear) const;

private:
    struct Candidate {
        std::vector<DriveSection> sections;
        float cost = 0;
        float length = 0;
    };
    void AddGate(const GroundPose& from, const AutopilotGoal& goal, std::vector<Candidate>& out) const;
    void AddBay(const GroundPose& from, const AutopilotGoal& goal, std::vector<Candidate>& out) const;
    static bool NearlyThere(const GroundPose& from, const GroundPose& target);
    Candidate SettleInto(const GroundPose& from, const GroundPose& target) const;
    void AddDriveIn(const GroundPose& from, const GroundPose& target, std::vector<Candidate>& out) const;
    void AddRunOnAndBackIn(const GroundPose& from, const GroundPose& target,
                           std::vector<Candidate>& out) const;
    void AddAisleBackIn(const GroundPose& from, const GroundPose& target, std::vector<Candidate>& out) const;
    void AddTowedBackIn(const GroundPose& from, const GroundPose& target, std::vector<Candidate>& out) const;
    void AddPoint(const GroundPose& from, const AutopilotGoal& goal, std::vector<Candidate>& out) const;
    bool IsClear(const Candidate& candidate, const ClearTest& clear) const;
    std::vector<float> Radii() const;

    Settings settings_;
    VehicleGeometry geometry_;
};
