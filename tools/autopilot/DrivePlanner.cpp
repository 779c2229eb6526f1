/*
 * Builds many candidate drives for a goal, ranks them by cost and returns the first whose sampled
 * poses pass the clearance test. PlanTo picks the builder by the goal's kind, and AddBay splits
 * further by heading, by nearness and by whether something is towed. Poses are those of the rear
 * axle throughout. A candidate's length is in metres of driving, while its cost adds penalties for
 * backing in and serves only the ranking. If nothing passes, the cheapest candidate is returned
 * with clear set to false.
 */
#include "tools/autopilot/DrivePlanner.h"

#include <algorithm>
#include <cmath>

#include "tools/autopilot/DubinsPath.h"

namespace {

// Wider turns are tried too: they leave room where the tightest one clips an obstacle.
constexpr float kRadiusSteps[] = {1.0f, 1.6f, 2.4f};
// Close enough to the bay's pose to just roll straight into it.
constexpr float kSettleDistance = 1.5f;
constexpr float kSettleYaw = 0.08f;  // radians
constexpr float kSettleLateral = 0.25f;

// Drops the last pose of the first run when the second starts on the same spot, so the seam holds
// no segment of near zero length.
std::vector<GroundPose> Join(std::vector<GroundPose> a, const std::vector<GroundPose>& b) {
    if (!a.empty() && !b.empty() && GroundPose::Distance(a.back(), b.front()) < 1e-3f) a.pop_back();
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The end pose is added exactly, so the last gap may be shorter than the others: 15 m at a step of
// 0.5 gives 30 poses from 0 to 14.5 and then the one at 15. A length of zero gives one pose. The
// step must be positive or the loop would not end.
std::vector<GroundPose> StraightPoses(const GroundPose& from, float length, float step) {
    std::vector<GroundPose> out;
    for (float s = 0; s < length; s += step) out.push_back(from.Advanced(s));
    out.push_back(from.Advanced(length));
    return out;
}

}  // namespace

// A turn radius of 8 m gives 8, 12.8 and 19.2 m.
std::vector<float> DrivePlanner::Radii() const {
    std::vector<float> out;
    for (float k : kRadiusSteps) out.push_back(settings_.turnRadius * k);
    return out;
}

// The offset follows the yaw asked for, so the two ways of facing put the axle on opposite sides
// of the middle. With the bay at z = 20 and the footprint's centre 1.4 m ahead of the axle, yaw 0
// gives z = 18.6 and yaw pi gives z = 21.4.
GroundPose DrivePlanner::BayPose(const AutopilotGoal& goal, float yaw) const {
    GroundPose middle{goal.position.x, goal.position.z, yaw};
    return middle.Advanced(-geometry_.FootprintAhead());
}

// The section does not stop at its end, and the straight run past the gate carries the vehicle
// through it. Length and cost leave that run out; it is equal for every gate candidate, so the
// ranking is unaffected.
void DrivePlanner::AddGate(const GroundPose& from, const AutopilotGoal& goal,
                           std::vector<Candidate>& out) const {
    const float yaw = GroundPose::YawOf(goal.forward);
    for (float gateYaw : {yaw, yaw + GroundPose::kPi}) {
        // The rear axle passes the gate's middle; the footprint has touched it by then.
        GroundPose at{goal.position.x, goal.position.z, gateYaw};
        // Two headings, three radii and up to six paths each make at most 36 candidates.
        for (float r : Radii())
            for (const DubinsPath& path : DubinsPath::All(from, at, r)) {
                Candidate c;
                auto poses = Join(path.Sample(settings_.sampleStep),
                                  StraightPoses(at, settings_.gateRunOn, settings_.sampleStep));
                c.sections.emplace_back(std::move(poses), 1, false);
                c.length = path.length();
                c.cost = c.length;
                out.push_back(std::move(c));
            }
    }
}

// Lateral is the offset across the target's heading, which a short straight roll cannot take out,
// so it has a tighter limit than the distance. With target yaw 0, a pose 1 m short and 0.1 m aside
// passes if its yaw fits, while one 0.3 m aside fails.
bool DrivePlanner::NearlyThere(const GroundPose& from, const GroundPose& target) {
    const float dx = target.x - from.x, dz = target.z - from.z;
    const float lateral = std::fabs(dx * std::cos(target.yaw) - dz * std::sin(target.yaw));
    return std::hypot(dx, dz) < kSettleDistance &&
           std::fabs(GroundPose::Wrap(from.yaw - target.yaw)) < kSettleYaw && lateral < kSettleLateral;
}

// Rolls straight on (or back) the last bit into place.
DrivePlanner::Candidate DrivePlanner::SettleInto(const GroundPose& from, const GroundPose& target) const {
    // The signed distance to the target along the target's heading: positive means it lies ahead
    // and the roll is forwards, negative means backwards. The straight uses the target's yaw
    // rather than the vehicle's, so following it also takes out the small yaw error left by
    // NearlyThere.
    const float along =
        (target.x - from.x) * std::sin(target.yaw) + (target.z - from.z) * std::cos(target.yaw);
    Candidate c;
    c.sections.push_back(
        DriveSection::Straight({from.x, from.z, target.yaw}, std::fabs(along), along >= 0 ? 1 : -1, true));
    c.length = c.cost = std::fabs(along);
    return c;
}

// Up to a point in line behind the bay, then straight in forwards.
void DrivePlanner::AddDriveIn(const GroundPose& from, const GroundPose& target,
                              std::vector<Candidate>& out) const {
    // The curved part ends here, already facing the bay's way, which leaves the whole lead-in for
    // straightening up.
    const GroundPose entry = target.Advanced(-settings_.leadIn);
    for (float r : Radii())
        for (const DubinsPath& path : DubinsPath::All(from, entry, r)) {
            Candidate c;
            auto poses = Join(path.Sample(settings_.sampleStep),
                              StraightPoses(entry, settings_.leadIn, settings_.sampleStep));
            c.sections.emplace_back(std::move(poses), 1, true);
            c.length = path.length() + settings_.leadIn;
            c.cost = c.length;
            out.push_back(std::move(c));
        }
}

// On past the bay in its line, stop, and straight back in.
void DrivePlanner::AddRunOnAndBackIn(const GroundPose& from, const GroundPose& target,
                                     std::vector<Candidate>& out) const {
    // Driving forwards to this pose and then backing the same lead-in distance ends exactly on the
    // target, with the heading unchanged.
    const GroundPose beyond = target.Advanced(settings_.leadIn);
    for (float r : Radii())
        for (const DubinsPath& path : DubinsPath::All(from, beyond, r)) {
            Candidate c;
            c.sections.emplace_back(path.Sample(settings_.sampleStep), 1, true);
            c.sections.push_back(DriveSection::Straight(beyond, settings_.leadIn, -1, true));
            c.length = path.length() + settings_.leadIn;
            // With the default settings a 20 m path gives a length of 30 but a cost of 50, so a
            // clear drive-in shorter than 50 m is preferred to it.
            c.cost = c.length + settings_.reversePenalty;
            out.push_back(std::move(c));
        }
}

// Along the aisle in front of the bay and past it, then back round a quarter turn and straight
// in. Reversing traces a forward way out of the bay backwards, so the way out is built and then
// driven from its far end.
void DrivePlanner::AddAisleBackIn(const GroundPose& from, const GroundPose& target,
                                  std::vector<Candidate>& out) const {
    for (float r : {settings_.turnRadius, settings_.turnRadius * kRadiusSteps[1]})
        for (int side : {-1, 1}) {
            // The way out starts at the parked pose, runs the lead-in straight and then turns a
            // quarter circle to either side.
            std::vector<GroundPose> wayOut = StraightPoses(target, settings_.leadIn, settings_.sampleStep);
            const GroundPose turnStart = wayOut.back();
            // Segment lengths are in metres, not angles: a quarter turn at 8 m is about 12.57 m.
            const DubinsPath::Segment quarter{side, r * GroundPose::kPi / 2};
            // Starts one step in because the turn's first pose is already the last one of the
            // straight; the turn's exact end is added after the loop.
            for (float a = settings_.sampleStep; a < quarter.length; a += settings_.sampleStep)
                wayOut.push_back(DubinsPath::Drive(turnStart, {side, a}, r));
            const GroundPose stage = DubinsPath::Drive(turnStart, quarter, r);
            wayOut.push_back(stage);
            // Only the order is reversed. Each pose keeps the heading the vehicle has there, which
            // is what a section of direction -1 expects.
            const std::vector<GroundPose> wayIn(wayOut.rbegin(), wayOut.rend());
            // The approach to the staging pose uses the tightest radius alone, even when the
            // backing arc is the wider one.
            for (const DubinsPath& path : DubinsPath::All(from, stage, settings_.turnRadius)) {
                Candidate c;
                c.sections.emplace_back(path.Sample(settings_.sampleStep), 1, true);
                c.sections.emplace_back(wayIn, -1, true);
                c.length = path.length() + settings_.leadIn + quarter.length;
                c.cost = c.length + settings_.reversePenalty;
                out.push_back(std::move(c));
            }
        }
}

// Towing: on past the bay in its line, long enough straight for the body to trail in line, then
// straight back in. Backing a body round a turn folds it, so this is the only way backwards.
void DrivePlanner::AddTowedBackIn(const GroundPose& from, const GroundPose& target,
                                  std::vector<Candidate>& out) const {
    // For a towed length of 6 and a lead-in of 10 the straight is 17 m: the curve ends 10 m past
    // the target, the vehicle pulls on to 27 m past it and then backs all 27 m.
    const float straight = 2.0f * settings_.towedLength + 5.0f;
    const float runOn = settings_.leadIn + straight;
    const GroundPose lineUp = target.Advanced(runOn - straight);
    const GroundPose beyond = target.Advanced(runOn);
    for (float r : Radii())
        for (const DubinsPath& path : DubinsPath::All(from, lineUp, r)) {
            Candidate c;
            c.sections.emplace_back(Join(path.Sample(settings_.sampleStep),
                                         StraightPoses(lineUp, straight, settings_.sampleStep)),
                                    1, true);
            c.sections.push_back(DriveSection::Straight(beyond, runOn, -1, true));
            c.length = path.length() + straight + runOn;
            // The triple penalty, 60 m by default, keeps this behind a clear drive-in unless that
            // one is far longer.
            c.cost = c.length + 3 * settings_.reversePenalty;
            out.push_back(std::move(c));
        }
}

// Each heading is handled by itself, and one that is nearly reached gets the settling roll alone.
// The other heading may still add its full manoeuvres, but these include the lead-in, so with the
// default settings the roll of under 1.5 m ranks first.
void DrivePlanner::AddBay(const GroundPose& from, const AutopilotGoal& goal,
                          std::vector<Candidate>& out) const {
    const float yaw = GroundPose::YawOf(goal.forward);
    std::vector<float> headings{yaw};
    if (!goal.needDir) headings.push_back(yaw + GroundPose::kPi);
    for (float h : headings) {
        const GroundPose target = BayPose(goal, h);
        if (NearlyThere(from, target)) {
            out.push_back(SettleInto(from, target));
            continue;
        }
        AddDriveIn(from, target, out);
        if (settings_.towedLength > 0) {
            AddTowedBackIn(from, target, out);
            continue;
        }
        AddRunOnAndBackIn(from, target, out);
        AddAisleBackIn(from, target, out);
    }
}

void DrivePlanner::AddPoint(const GroundPose& from, const AutopilotGoal& goal,
                            std::vector<Candidate>& out) const {
    // A point asks for no heading of its own, so the arrival heading is the direct line from the
    // vehicle to it.
    const float yaw = GroundPose::YawOf(goal.position - from.Position());
    GroundPose at{goal.position.x, goal.position.z, yaw};
    for (float r : Radii())
        for (const DubinsPath& path : DubinsPath::All(from, at, r)) {
            Candidate c;
            c.sections.emplace_back(path.Sample(settings_.sampleStep), 1, true);
            c.length = path.length();
            c.cost = c.length;
            out.push_back(std::move(c));
        }
}

// The distance runs on across sections, so the skip applies once, at the start of the whole
// candidate. With poses 0.5 m apart and default settings, checks fall at 3, 4.5 and 6 m and so on.
// Without a test every candidate counts as clear.
bool DrivePlanner::IsClear(const Candidate& candidate, const ClearTest& clear) const {
    if (!clear) return true;
    float travelled = 0;
    float nextCheck = settings_.clearanceSkip;
    for (const DriveSection& section : candidate.sections) {
        const auto& poses = section.poses();
        for (size_t i = 1; i < poses.size(); ++i) {
            travelled += GroundPose::Distance(poses[i - 1], poses[i]);
            if (travelled < nextCheck) continue;
            nextCheck = travelled + settings_.clearanceStep;
            if (!clear(poses[i])) return false;
        }
        // The spaced checks can step over a section's last pose, where the vehicle stops or
        // changes direction, so it is tested separately. Within the skipped first metres the
        // result is ignored, so a drive shorter than the skip, such as a settling roll by default,
        // is accepted.
        if (!clear(section.end()) && travelled >= settings_.clearanceSkip) return false;
    }
    return true;
}

DrivePlanner::Plan DrivePlanner::PlanTo(const GroundPose& rearAxle, const AutopilotGoal& goal,
                                        const ClearTest& clear) const {
    std::vector<Candidate> candidates;
    switch (goal.kind) {
        case AutopilotGoal::Kind::Gate:
            AddGate(rearAxle, goal, candidates);
            break;
        case AutopilotGoal::Kind::Bay:
            AddBay(rearAxle, goal, candidates);
            break;
        case AutopilotGoal::Kind::Point:
            AddPoint(rearAxle, goal, candidates);
            break;
        case AutopilotGoal::Kind::None:
            break;
    }
    // With no candidates, as for kind None, the plan has no sections but its clear flag is still
    // true; empty sections are the sign that there is nothing to drive.
    Plan plan;
    if (candidates.empty()) return plan;
    // The stable sort keeps equal costs in the order they were built, so for one bay heading
    // driving in comes before backing in.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    for (Candidate& c : candidates)
        if (IsClear(c, clear)) {
            plan.sections = std::move(c.sections);
            plan.length = c.length;
            return plan;
        }
    plan.clear = false;
    plan.sections = std::move(candidates.front().sections);
    plan.length = candidates.front().length;
    return plan;
}
