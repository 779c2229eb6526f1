/*
 * Keeps a line of poses together with the running distance to each one, so that a drive can be
 * addressed in metres along it. The constructor builds both lists, Project turns a ground position
 * into such a distance, and PoseAt and CurvatureAhead turn a distance into a pose or a bend.
 * Distances grow in the direction of travel, also when the section is driven backwards.
 */
#include "tools/autopilot/DriveSection.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kSearchAhead = 30.0f;  // metres of route searched past the last projection
constexpr float kSearchBehind = 5.0f;
}  // namespace

DriveSection::DriveSection(std::vector<GroundPose> poses, int direction, bool stopAtEnd)
    : poses_(std::move(poses)), direction_(direction < 0 ? -1 : 1), stopAtEnd_(stopAtEnd) {
    // An empty list becomes one default pose, so that end() and PoseAt have something to return.
    if (poses_.empty()) poses_.push_back({});
    cumulative_.reserve(poses_.size());
    float total = 0;
    for (size_t i = 0; i < poses_.size(); ++i) {
        if (i) total += GroundPose::Distance(poses_[i - 1], poses_[i]);
        cumulative_.push_back(total);
    }
}

DriveSection DriveSection::Straight(const GroundPose& from, float length, int direction, bool stopAtEnd) {
    const float step = 1.0f;
    const float sign = direction < 0 ? -1.0f : 1.0f;
    std::vector<GroundPose> poses;
    for (float s = 0; s < length; s += step) poses.push_back(from.Advanced(sign * s));
    poses.push_back(from.Advanced(sign * length));
    return DriveSection(std::move(poses), direction, stopAtEnd);
}

DriveSection::Projection DriveSection::Project(float x, float z, size_t hint) const {
    Projection best;
    if (poses_.size() < 2) {
        best.lateral = std::hypot(x - poses_[0].x, z - poses_[0].z);
        return best;
    }
    // The last valid segment index is two below the pose count; the early return above keeps this
    // unsigned subtraction from wrapping.
    hint = std::min(hint, poses_.size() - 2);
    const float from = cumulative_[hint] - kSearchBehind, to = cumulative_[hint] + kSearchAhead;
    float bestDistance = 1e30f;
    for (size_t i = 0; i + 1 < poses_.size(); ++i) {
        // Segments that do not touch the window are passed over: a hint at 40 m searches from 35
        // to 70 m.
        if (cumulative_[i + 1] < from || cumulative_[i] > to) continue;
        const GroundPose& a = poses_[i];
        const GroundPose& b = poses_[i + 1];
        const float ex = b.x - a.x, ez = b.z - a.z;
        const float len2 = ex * ex + ez * ez;
        float t = len2 > 0 ? ((x - a.x) * ex + (z - a.z) * ez) / len2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        const float px = a.x + ex * t, pz = a.z + ez * t;
        const float d = std::hypot(x - px, z - pz);
        if (d < bestDistance) {
            bestDistance = d;
            best.along = cumulative_[i] + t * (cumulative_[i + 1] - cumulative_[i]);
            best.lateral = d;
            best.index = i;
        }
    }
    return best;
}

GroundPose DriveSection::PoseAt(float along) const {
    if (along <= 0 || poses_.size() < 2) return poses_.front();
    if (along >= length()) {
        GroundPose end = poses_.back();
        // Backwards sections continue against the heading: 2 m past the end is the last pose
        // advanced by -2.
        return end.Advanced(direction_ * (along - length()));
    }
    // Finds the first pose beyond the distance; the one before it starts the segment. For
    // distances 0, 1, 2 and along 1.5, i is 1 and t is 0.5. The checks above guarantee that i + 1
    // exists.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), along);
    size_t i = static_cast<size_t>(it - cumulative_.begin()) - 1;
    const float span = cumulative_[i + 1] - cumulative_[i];
    const float t = span > 0 ? (along - cumulative_[i]) / span : 0;
    const GroundPose& a = poses_[i];
    const GroundPose& b = poses_[i + 1];
    return {a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t, a.yaw + GroundPose::Wrap(b.yaw - a.yaw) * t};
}

float DriveSection::CurvatureAhead(float from, float range) const {
    float sharpest = 0;
    for (size_t i = 0; i + 1 < poses_.size(); ++i) {
        if (cumulative_[i + 1] < from) continue;
        if (cumulative_[i] > from + range) break;
        const float span = cumulative_[i + 1] - cumulative_[i];
        // Dividing by a span of almost nothing would report a false sharp bend.
        if (span <= 1e-4f) continue;
        sharpest = std::max(sharpest, std::fabs(GroundPose::Wrap(poses_[i + 1].yaw - poses_[i].yaw)) / span);
    }
    return sharpest;
}
