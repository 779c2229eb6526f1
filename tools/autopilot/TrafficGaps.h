#pragma once
// Gap judging against traffic: the vehicle's footprint is moved along its route for the next few
// seconds twice, once going on and once braking to a stop, while each traffic car keeps its
// heading and speed. Going on is fine when it meets no car; otherwise braking is the answer
// unless braking meets a moving car as soon (the vehicle is already in its way and clears out).
// Pure geometry on the ground plane, so it can be tried on made-up traffic.
#include <functional>
#include <vector>

#include "tools/autopilot/GroundPose.h"

namespace traffic_gaps {

// A footprint: its centre and heading, and half its width and length.
struct Box {
    GroundPose centre;
    float halfWidth = 1;
    float halfLength = 2;
};

struct Car {
    Box box;
    float speed = 0;  // m/s along its heading
};

struct Own {
    // The footprint after driving `distance` metres on along the route.
    std::function<Box(float distance)> at;
    float speed = 0;   // m/s along the route, not below 0
    float wanted = 0;  // m/s it would drive with no traffic
    float reach = 1e9f;  // metres it drives at most (a stop on the route)
    float accel = 1.5f;  // m/s² it picks up speed by
    float decel = 2.5f;  // m/s² it brakes by
};

struct Settings {
    float horizon = 6.0f;   // seconds looked ahead
    float step = 0.1f;      // seconds between looks
    float margin = 0.4f;    // metres kept clear around both footprints
    float timeMargin = 0.6f;  // seconds of a car's travel kept clear before and behind it
};

struct Verdict {
    bool stop = false;  // brake for traffic
    int car = -1;       // the car the going on would meet first
    float meetsIn = 0;  // seconds until it would
};

// Whether two footprints overlap (separating axes).
bool Overlap(const Box& a, const Box& b);
// The footprint of a car `seconds` on, stretched by the settings' margins.
Box Ahead(const Car& car, float seconds, const Settings& settings);
Verdict Judge(const Own& own, const std::vector<Car>& cars, const Settings& settings = {});

}  // namespace traffic_gaps
