#pragma once
// The shortest forward-only route between two ground poses for a vehicle that turns no tighter
// than a given radius: an arc, a straight or an arc, and an arc (the six classic words). Every
// word that solves is checked by driving it out to its end, so a route handed out always ends at
// the goal pose.
#include <array>
#include <optional>
#include <vector>

#include "tools/autopilot/GroundPose.h"

class DubinsPath {
public:
    struct Segment {
        int turn = 0;      // +1 yaw grows (right), -1 yaw shrinks (left), 0 straight
        float length = 0;  // world units along the route
    };

    // Every word that reaches `to` from `from`, shortest first.
    static std::vector<DubinsPath> All(const GroundPose& from, const GroundPose& to, float radius);
    // The shortest one; nothing when the radius is not positive.
    static std::optional<DubinsPath> Shortest(const GroundPose& from, const GroundPose& to, float radius);

    float length() const { return segments_[0].length + segments_[1].length + segments_[2].length; }
    float radius() const { return radius_; }
    const std::array<Segment, 3>& segments() const { return segments_; }
    // The pose after `distance` along the route (clamped to it).
    GroundPose PoseAt(float distance) const;
    // Poses every `step` from the start, the end pose always included.
    std::vector<GroundPose> Sample(float step) const;

    // One segment driven from a pose.
    static GroundPose Drive(const GroundPose& pose, const Segment& segment, float radius);

private:
    GroundPose start_;
    float radius_ = 1;
    std::array<Segment, 3> segments_{};
};
