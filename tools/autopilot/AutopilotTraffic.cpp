// The autopilot's way with traffic: it judges the gaps between the traffic cars around it for the
// stretch it is driving and brakes where going on would meet one.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "kits/vehicle/CarController.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/TrafficGaps.h"
#include "vehicles/traffic/NpcCar.h"

namespace {
constexpr float kTrafficRange = 60.0f;    // metres: cars further off cannot reach the vehicle in time
constexpr float kStandingSpeed = 0.3f;    // m/s
constexpr float kDeadlockTime = 5.0f;     // seconds both stand before the vehicle gives way backwards
constexpr float kGiveWayLength = 4.0f;    // metres backed off to let a car that waits for it go
constexpr float kStoppingDecel = 2.5f;    // m/s² the pedals brake by
}  // namespace

float Autopilot::TrafficLimit(const DriveSection& section, float along, float remaining, float wanted, float dt,
                              bool& giveWay) {
    giveWay = false;
    const auto& traffic = NpcCar::All();
    if (traffic.empty()) {
        trafficWait_ = 0;
        return wanted;
    }
    const engine::Vector3 here = car_->transform()->position();
    std::vector<traffic_gaps::Car> cars;
    std::vector<const NpcCar*> sources;
    for (const auto& ref : traffic) {
        const NpcCar* npc = ref.get();
        if (!npc) continue;
        const engine::Transform* t = npc->transform();
        engine::Vector3 centre = t->position();
        if ((centre - here).magnitude() > kTrafficRange) continue;
        traffic_gaps::Car car;
        if (auto* box = npc->gameObject()->GetComponent<engine::BoxCollider>()) {
            centre = t->TransformPoint(box->center());
            const engine::Vector3 size = engine::Vector3::Scale(box->size(), t->lossyScale());
            car.box.halfWidth = size.x / 2;
            car.box.halfLength = size.z / 2;
        }
        car.box.centre = GroundPose::At(centre, t->forward());
        car.speed = npc->state == NpcCar::NpcCarState::run ? npc->nowSpeed : 0.0f;
        cars.push_back(car);
        sources.push_back(npc);
    }

    traffic_gaps::Own own;
    const float ahead = geometry_.FootprintAhead();
    const float halfWidth = geometry_.footprintHalfWidth, halfLength = geometry_.footprintHalfLength;
    own.at = [&section, along, ahead, halfWidth, halfLength](float distance) {
        traffic_gaps::Box b;
        b.centre = section.PoseAt(along + distance).Advanced(ahead);
        b.halfWidth = halfWidth;
        b.halfLength = halfLength;
        return b;
    };
    own.speed = std::fabs(ForwardSpeed());
    own.wanted = wanted;
    if (section.stopAtEnd()) own.reach = std::max(0.0f, remaining);
    own.decel = kStoppingDecel;
    const traffic_gaps::Verdict verdict = traffic_gaps::Judge(own, cars);
    if (!verdict.stop) {
        trafficWait_ = 0;
        return wanted;
    }
    // A car that stands in the way may be waiting for the vehicle itself: after a while, back off.
    const bool bothStand = own.speed < kStandingSpeed && verdict.car >= 0 && cars[verdict.car].speed < kStandingSpeed;
    trafficWait_ = bothStand ? trafficWait_ + dt : 0.0f;
    if (trafficWait_ > kDeadlockTime) {
        trafficWait_ = 0;
        giveWay = true;
    }
    return 0.0f;
}

float Autopilot::GiveWayLength() {
    return kGiveWayLength;
}
