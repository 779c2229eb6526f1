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

// A box with its axes worked out once: the cars keep their heading over the whole look ahead.
struct Shape {
    Box box;
    Axes axes;
    float reach;  // radius of the circle round it
};

Shape ShapeOf(const Box& b) {
    return {b, AxesOf(b), std::hypot(b.halfWidth, b.halfLength)};
}

bool Overlaps(const Shape& a, const Shape& b) {
    const float dx = b.box.centre.x - a.box.centre.x, dz = b.box.centre.z - a.box.centre.z;
    const float apart = a.reach + b.reach;
    if (dx * dx + dz * dz > apart * apart) return false;  // most pairs are far apart: skip the axes
    const float axes[4][2] = {
        {a.axes.fx, a.axes.fz}, {a.axes.sx, a.axes.sz}, {b.axes.fx, b.axes.fz}, {b.axes.sx, b.axes.sz}};
    for (const auto& axis : axes) {
        const float gap = std::fabs(dx * axis[0] + dz * axis[1]);
        if (gap > Radius(a.box, a.axes, axis[0], axis[1]) + Radius(b.box, b.axes, axis[0], axis[1])) return false;
    }
    return true;
}

// The first time (seconds) at which the own footprint, driven by `distanceAt`, meets a car; a
// negative value when it meets none within the horizon.
template <class DistanceAt>
float FirstMeeting(const Own& own, const std::vector<Shape>& cars, const std::vector<Car>& motion,
                   const Settings& settings, DistanceAt distanceAt, int* which) {
    for (float t = 0; t <= settings.horizon + 1e-4f; t += settings.step) {
        Box self = own.at(std::min(distanceAt(t), own.reach));
        self.halfWidth += settings.margin;
        self.halfLength += settings.margin;
        const Shape mine = ShapeOf(self);
        for (size_t i = 0; i < cars.size(); ++i) {
            Shape there = cars[i];
            const float moved = motion[i].speed * t;
            there.box.centre.x += there.axes.fx * moved;
            there.box.centre.z += there.axes.fz * moved;
            if (Overlaps(mine, there)) {
                if (which) *which = static_cast<int>(i);
                return t;
            }
        }
    }
    return -1;
}

}  // namespace

bool Overlap(const Box& a, const Box& b) {
    return Overlaps(ShapeOf(a), ShapeOf(b));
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
    // Each car stretched once: the time margin rides along with it.
    std::vector<Shape> shapes;
    shapes.reserve(cars.size());
    for (const Car& car : cars) shapes.push_back(ShapeOf(Ahead(car, 0, settings)));
    int met = -1;
    const float goMeets = FirstMeeting(own, shapes, cars, settings, going, &met);
    if (goMeets < 0) return verdict;
    verdict.car = met;
    verdict.meetsIn = goMeets;
    const float stopMeets = FirstMeeting(own, shapes, cars, settings, braking, nullptr);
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
