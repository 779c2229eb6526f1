#pragma once
// One stretch of a planned drive: a line of poses for the vehicle's rear axle, driven forwards or
// backwards, that either ends in a stop or runs on into the next stretch. Beyond its last pose it
// carries on straight along the last heading, so a follower looking ahead near the end lines up
// with it instead of cutting the corner.
#include <vector>

#include "tools/autopilot/GroundPose.h"

class DriveSection {
public:
    DriveSection() = default;
    DriveSection(std::vector<GroundPose> poses, int direction, bool stopAtEnd);

    // A straight stretch of `length` from `from` along its heading (backwards when direction is -1:
    // the poses keep the vehicle's heading, the travel runs against it).
    static DriveSection Straight(const GroundPose& from, float length, int direction, bool stopAtEnd);

    struct Projection {
        float along = 0;    // distance along the stretch of the nearest point
        float lateral = 0;  // distance from it
        size_t index = 0;   // segment the nearest point lies on
    };
    // The nearest point to (x, z), searched from segment `hint` within a window, so a route that
    // crosses itself is followed in order.
    Projection Project(float x, float z, size_t hint) const;
    // The point `along` the stretch; past the end, straight on along the last travel direction.
    GroundPose PoseAt(float along) const;
    // The sharpest bend (1 / radius) within [from, from + range].
    float CurvatureAhead(float from, float range) const;

    float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
    int direction() const { return direction_; }
    bool stopAtEnd() const { return stopAtEnd_; }
    const std::vector<GroundPose>& poses() const { return poses_; }
    const GroundPose& end() const { return poses_.back(); }

private:
    std::vector<GroundPose> poses_;
    std::vector<float> cumulative_;
    int direction_ = 1;
    bool stopAtEnd_ = true;
};
