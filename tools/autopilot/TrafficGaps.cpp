#include "tools/autopilot/TrafficGaps.h"

#include <algorithm>
#include <cmath>

namespace traffic_gaps {
namespace {

constexpr float kMoving = 0.3f;  // m/s

struct Axes {
    float fx, fz;  // forward
    float sx, sz;  // side
};

Axes AxesOf(const Box& b) {
    const float s = std::sin(b.centre.yaw), c = std::cos(b.centre.yaw);
    return {s, c, c, -s};
}

// Half the box's extent projected on the axis (ax, az).
float Radius(const Box& b, const Axes& axes, float ax, float az) {
    return b.halfLength * std::fabs(axes.fx * ax + axes.fz * az) + b.halfWidth * std::fabs(axes.sx * ax + axes.sz * az);
}

// The first time (seconds) at which the own footprint, driven by `distanceAt`, meets a car; a
// negative value when it meets none within the horizon.
template <class DistanceAt>
float FirstMeeting(const Own& own, const std::vector<Car>& cars, const Settings& settings, DistanceAt distanceAt,
                   int* which) {
    for (float t = 0; t <= settings.horizon + 1e-4f; t += settings.step) {
        Box self = own.at(std::min(distanceAt(t), own.reach));
        self.halfWidth += settings.margin;
        self.halfLength += settings.margin;
        for (size_t i = 0; i < cars.size(); ++i)
            if (Overlap(self, Ahead(cars[i], t, settings))) {
                if (which) *which = static_cast<int>(i);
                return t;
            }
    }
    return -1;
}

}  // namespace

bool Overlap(const Box& a, const Box& b) {
    const Axes aa = AxesOf(a), ba = AxesOf(b);
    const float dx = b.centre.x - a.centre.x, dz = b.centre.z - a.centre.z;
    const float axes[4][2] = {{aa.fx, aa.fz}, {aa.sx, aa.sz}, {ba.fx, ba.fz}, {ba.sx, ba.sz}};
    for (const auto& axis : axes) {
        const float gap = std::fabs(dx * axis[0] + dz * axis[1]);
        if (gap > Radius(a, aa, axis[0], axis[1]) + Radius(b, ba, axis[0], axis[1])) return false;
    }
    return true;
}

Box Ahead(const Car& car, float seconds, const Settings& settings) {
    Box b = car.box;
    b.centre = b.centre.Advanced(car.speed * seconds);
    b.halfWidth += settings.margin;
    b.halfLength += settings.margin + car.speed * settings.timeMargin;
    return b;
}

Verdict Judge(const Own& own, const std::vector<Car>& cars, const Settings& settings) {
    Verdict verdict;
    if (cars.empty() || !own.at) return verdict;
    const float v0 = std::max(0.0f, own.speed);
    const float top = std::max(v0, own.wanted);
    // Going on: speeding up to the wanted speed (or holding a higher one).
    auto going = [&](float t) {
        const float rise = own.accel > 0 ? (top - v0) / own.accel : 0;
        if (t <= rise) return v0 * t + 0.5f * own.accel * t * t;
        return v0 * rise + 0.5f * own.accel * rise * rise + top * (t - rise);
    };
    auto braking = [&](float t) {
        const float until = own.decel > 0 ? v0 / own.decel : 0;
        const float s = std::min(t, until);
        return v0 * s - 0.5f * own.decel * s * s;
    };
    int met = -1;
    const float goMeets = FirstMeeting(own, cars, settings, going, &met);
    if (goMeets < 0) return verdict;
    verdict.car = met;
    verdict.meetsIn = goMeets;
    const float stopMeets = FirstMeeting(own, cars, settings, braking, nullptr);
    if (stopMeets < 0 || stopMeets > goMeets + settings.step) {
        verdict.stop = true;  // braking keeps clear, or meets the car later
        return verdict;
    }
    // Braking meets it as soon: the vehicle is already in a moving car's way and clears out
    // rather than stopping there; a standing car it must not drive into.
    verdict.stop = cars[met].speed < kMoving;
    return verdict;
}

}  // namespace traffic_gaps
