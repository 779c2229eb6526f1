/*
 * Finds forward drives between two ground poses, each made of three parts that are arcs of one
 * radius or a straight. All solves the candidate words in a frame scaled by the radius, turns them
 * into metres, drives each one and keeps those that arrive, shortest first. Drive is the one
 * motion step that both this check and the sampling rest on, so the sampled line ends where the
 * check found it to end.
 */
#include "tools/autopilot/DubinsPath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 2 * GroundPose::kPi;
// A word whose driven end misses the goal by more than this share of the radius is dropped.
constexpr float kEndTolerance = 1e-2f;
constexpr float kYawTolerance = 1e-2f;  // radians

// fmod keeps the sign of its input, so -1 comes back as -1 and is lifted to about 5.283. Arcs are
// driven forwards only, so their angles must not be negative.
float Mod2Pi(float a) {
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// One word in units of the radius: arcs as angles, the middle part as an angle or a length.
struct Word {
    // The entries pair up with t, p and q in that order: 1 grows the yaw, -1 shrinks it and 0 goes
    // straight.
    int turns[3];
    float t = 0, p = 0, q = 0;
    bool ok = false;
};

// The six words in the radius-normalised frame of the start: d is the distance, alpha and beta
// the start and goal headings against the line between them. A turn of +1 grows the angle.
std::array<Word, 6> Words(float d, float alpha, float beta) {
    const float sa = std::sin(alpha), sb = std::sin(beta), ca = std::cos(alpha), cb = std::cos(beta);
    const float cab = std::cos(alpha - beta);
    std::array<Word, 6> w{};

    w[0] = {{1, 0, 1}};  // grow, straight, grow
    // The square of the straight part's length. For d = 10 and both headings 0 it is 100, so p is
    // 10, both arcs are 0 and the word is a plain straight.
    float p2 = 2 + d * d - 2 * cab + 2 * d * (sa - sb);
    if (p2 >= 0) {
        float tmp = std::atan2(cb - ca, d + sa - sb);
        w[0].t = Mod2Pi(tmp - alpha);
        w[0].p = std::sqrt(p2);
        w[0].q = Mod2Pi(beta - tmp);
        w[0].ok = true;
    }
    w[1] = {{-1, 0, -1}};
    p2 = 2 + d * d - 2 * cab + 2 * d * (sb - sa);
    if (p2 >= 0) {
        float tmp = std::atan2(ca - cb, d - sa + sb);
        w[1].t = Mod2Pi(alpha - tmp);
        w[1].p = std::sqrt(p2);
        w[1].q = Mod2Pi(tmp - beta);
        w[1].ok = true;
    }
    w[2] = {{1, 0, -1}};
    p2 = -2 + d * d + 2 * cab + 2 * d * (sa + sb);
    if (p2 >= 0) {
        float p = std::sqrt(p2);
        float tmp = std::atan2(-ca - cb, d + sa + sb) - std::atan2(-2.0f, p);
        w[2].t = Mod2Pi(tmp - alpha);
        w[2].p = p;
        w[2].q = Mod2Pi(tmp - beta);
        w[2].ok = true;
    }
    w[3] = {{-1, 0, 1}};
    // Negative when the two turning circles overlap and no straight can cross between them: d = 1
    // with both headings at pi/2 gives -3, and the word stays marked as not ok.
    p2 = -2 + d * d + 2 * cab - 2 * d * (sa + sb);
    if (p2 >= 0) {
        float p = std::sqrt(p2);
        float tmp = std::atan2(ca + cb, d - sa - sb) - std::atan2(2.0f, p);
        w[3].t = Mod2Pi(alpha - tmp);
        w[3].p = p;
        w[3].q = Mod2Pi(beta - tmp);
        w[3].ok = true;
    }
    w[4] = {{-1, 1, -1}};
    // Fixes the middle arc of a word of three arcs, which exists only for near goals. With both
    // headings 0, d = 2 gives 0.5 and a middle arc of about 5.236 radians, while d = 5 gives
    // -2.125 and no word.
    float c = (6 - d * d + 2 * cab + 2 * d * (sa - sb)) / 8;
    if (std::fabs(c) <= 1) {
        float p = Mod2Pi(kTwoPi - std::acos(c));
        float t = Mod2Pi(alpha - std::atan2(ca - cb, d - sa + sb) + p / 2);
        w[4].t = t;
        w[4].p = p;
        w[4].q = Mod2Pi(alpha - beta - t + p);
        w[4].ok = true;
    }
    w[5] = {{1, -1, 1}};
    c = (6 - d * d + 2 * cab + 2 * d * (sb - sa)) / 8;
    if (std::fabs(c) <= 1) {
        float p = Mod2Pi(kTwoPi - std::acos(c));
        float t = Mod2Pi(-alpha + std::atan2(-ca + cb, d + sa - sb) + p / 2);
        w[5].t = t;
        w[5].p = p;
        w[5].q = Mod2Pi(beta - alpha - t + p);
        w[5].ok = true;
    }
    return w;
}

}  // namespace

// Length over radius is the angle turned. From the origin at yaw 0 with turn 1, a quarter circle
// at radius 8 ends at x = 8, z = 8 and yaw pi/2.
GroundPose DubinsPath::Drive(const GroundPose& pose, const Segment& segment, float radius) {
    if (segment.turn == 0) return pose.Advanced(segment.length);
    const float s = static_cast<float>(segment.turn);
    const float yaw = pose.yaw + s * segment.length / radius;
    return {pose.x - s * radius * (std::cos(yaw) - std::cos(pose.yaw)),
            pose.z + s * radius * (std::sin(yaw) - std::sin(pose.yaw)), yaw};
}

std::vector<DubinsPath> DubinsPath::All(const GroundPose& from, const GroundPose& to, float radius) {
    std::vector<DubinsPath> out;
    // Written as a negation so that a NaN radius is refused as well as zero and negative ones.
    if (!(radius > 0)) return out;
    const float dx = to.x - from.x, dz = to.z - from.z;
    const float d = std::hypot(dx, dz) / radius;
    // Yaw is measured from the z axis towards x, hence the order of the arguments. When both poses
    // share a spot the line has no direction and 0 is used.
    const float theta = d > 0 ? std::atan2(dx, dz) : 0.0f;
    const float alpha = Mod2Pi(from.yaw - theta), beta = Mod2Pi(to.yaw - theta);
    for (const Word& w : Words(d, alpha, beta)) {
        if (!w.ok) continue;
        DubinsPath path;
        path.start_ = from;
        path.radius_ = radius;
        const float parts[3] = {w.t, w.p, w.q};
        // Angles and scaled lengths both become metres when multiplied by the radius.
        for (int i = 0; i < 3; ++i) path.segments_[i] = {w.turns[i], parts[i] * radius};
        GroundPose end = path.PoseAt(path.length());
        // At a radius of 8 m the end may miss by 0.08 m; below 1 m the limit stays at 0.01 m.
        bool reaches = std::hypot(end.x - to.x, end.z - to.z) <= kEndTolerance * std::max(radius, 1.0f) &&
                       std::fabs(GroundPose::Wrap(end.yaw - to.yaw)) <= kYawTolerance;
        if (reaches) out.push_back(path);
    }
    std::sort(out.begin(), out.end(),
              [](const DubinsPath& a, const DubinsPath& b) { return a.length() < b.length(); });
    return out;
}

std::optional<DubinsPath> DubinsPath::Shortest(const GroundPose& from, const GroundPose& to, float radius) {
    auto all = All(from, to, radius);
    if (all.empty()) return std::nullopt;
    return all.front();
}

// Distances outside the path are clamped: negative ones give the start and those past the total
// give the end, with no run-on.
GroundPose DubinsPath::PoseAt(float distance) const {
    GroundPose pose = start_;
    float left = std::max(0.0f, distance);
    for (const Segment& segment : segments_) {
        if (left <= 0) break;
        Segment part = segment;
        part.length = std::min(segment.length, left);
        pose = Drive(pose, part, radius_);
        left -= part.length;
    }
    return pose;
}

// Each pose is worked out from the start, so errors do not build up from sample to sample. The
// exact end is added last: 10.2 m at a step of 0.5 gives 22 poses with a final gap of 0.2 m.
std::vector<GroundPose> DubinsPath::Sample(float step) const {
    std::vector<GroundPose> out;
    const float total = length();
    step = std::max(step, 0.05f);
    for (float s = 0; s < total; s += step) out.push_back(PoseAt(s));
    out.push_back(PoseAt(total));
    return out;
}
