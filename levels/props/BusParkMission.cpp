/*
 * Empties a bus stop in timed steps once a bus has parked. Start thins out the waiting people, and
 * ParkOK finds the bus's path, sends the first person and sets detect. NextPeople then reschedules
 * itself until the list is used up, while Update watches for the moment nobody is left, removes
 * the stop and posts the notification. The list, nowindex and detect tie these steps together, and
 * detect also blocks a second ParkOK during boarding.
 */
#include "levels/props/BusParkMission.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/core/World.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/rule/LevelTweens.h"

void BusParkMission::Start() {
    // The upper bound is exclusive, as the index pick below relies on, so this gives 3 or 4.
    const int removals = engine::Random::Range(3, 5);
    if (static_cast<int>(list.size()) <= removals)
        engine::LogWarning(gameObject()->name + ": BusParkMission has " + std::to_string(list.size()) +
                               " waiting people, fewer than the " + std::to_string(removals) +
                               " it sends home; the stop stays empty",
                           this);
    for (int i = 0; i < removals && !list.empty(); ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(list.size()));
        if (list[pick]) engine::Destroy(list[pick]->gameObject());
        // Erased at once, so the same entry cannot be picked twice and the list holds only those
        // who will board: 7 people with 3 removals leave 4. An empty entry uses up a removal too.
        list.erase(list.begin() + pick);
    }
}

// The footprint is a child of the vehicle's body; the path may sit anywhere on the vehicle.
BusRoadInfo* BusParkMission::FindRoadInfo(engine::GameObject* parked) {
    if (!parked) return nullptr;
    if (BusRoadInfo* own = parked->GetComponentInParent<BusRoadInfo>()) return own;
    engine::GameObject* root = parked;
    if (engine::Rigidbody* body = parked->GetComponentInParent<engine::Rigidbody>()) root = body->gameObject();
    // Searching below the body first keeps to this vehicle; the whole hierarchy is tried only when
    // that finds nothing.
    if (BusRoadInfo* onVehicle = root->GetComponentInChildren<BusRoadInfo>(true)) return onVehicle;
    return parked->transform()->root()->gameObject()->GetComponentInChildren<BusRoadInfo>(true);
}

void BusParkMission::ParkOK(engine::GameObject* parked) {
    if (detect) return;  // boarding already under way
    info = FindRoadInfo(parked);
    if (!info)
        engine::LogWarning(gameObject()->name + ": the parked vehicle has no boarding path; the people board at once",
                           this);
    detect = true;
    nowindex = 0;
    // The first person leaves at once and the others every 2 seconds, so four people set off at 0,
    // 2, 4 and 6 seconds. With an empty list SendOff does nothing and the next Update removes the
    // stop.
    SendOff(nowindex);
    LevelTweens::ShowTween("OpenBusDoor");
    Invoke("NextPeople", kBoardingInterval);
    // Scaled to nothing rather than deactivated, since Update and the invoked NextPeople still
    // have work to do.
    transform()->SetLocalScale({0, 0, 0});
}

void BusParkMission::NextPeople() {
    ++nowindex;
    if (nowindex >= static_cast<int>(list.size())) return;
    SendOff(nowindex);
    // Scheduled even when the entry just handled was empty, so a gap in the list costs one
    // interval but does not end the boarding.
    Invoke("NextPeople", kBoardingInterval);
}

void BusParkMission::SendOff(int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return;
    static const std::vector<engine::Ref<engine::Transform>> noPath;
    list[index]->WalkToTarget(info ? info->list : noPath);
}

bool BusParkMission::anyoneLeft() const {
    return std::any_of(list.begin(), list.end(), [](const engine::Ref<DancePeople>& p) {
        // Someone counts as aboard once destroyed or inactive. People still waiting their turn are
        // active, so the stop cannot vanish before they have gone.
        return p && p->gameObject()->activeInHierarchy();
    });
}

void BusParkMission::Update() {
    if (!detect || anyoneLeft()) return;
    // Cleared first, so the removal and the notification happen once per boarding.
    detect = false;
    engine::Transform* parent = transform()->parent();
    // The parent goes with the stop when there is one, taking everything else under it along.
    engine::Destroy(parent ? parent->gameObject() : gameObject());
    LevelTweens::HideTween("OpenBusDoor2");
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "BusPeopleGoInOver");
}

void BusParkMission::Describe(engine::TypeBuilder<BusParkMission>& t) {
    t.Base<engine::Script>();
    t.Field("list", &BusParkMission::list);
    t.Field("info", &BusParkMission::info);
    t.Field("nowindex", &BusParkMission::nowindex);
    t.Field("detect", &BusParkMission::detect);
    t.Method("ParkOK", &BusParkMission::ParkOK);
    t.Method("NextPeople", &BusParkMission::NextPeople);
}
