/*
 * Lays spawn points along road splines and makes traffic cars at them on request. Awake either
 * builds the points or, when points are already there, only fills an empty road list; two delayed
 * calls then switch the roads off and open spawning. CreatCar passes the spawn point's target on
 * to the new car and records the car in npcList, whose entries test false once their car is
 * destroyed. The respawn pose is merely held here: FreashPoint overwrites it and nothing else in
 * the class reads it.
 */
#include "vehicles/traffic/EasyTrafficSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Instantiate.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"
#include "vehicles/traffic/CreatCarTrigger.h"
#include "vehicles/traffic/NpcCar.h"

namespace {
constexpr const char* kSpawnPointTemplate = "CarTriggerPoint";
}

// Without an editor, a traffic template that lists no roads or carries no spawn points gets them
// laid out here, once, as the editor's set-up would have.
void EasyTrafficSystem::Awake() {
    // Looking at direct children is enough, since CreatPoints parents each point straight to this
    // object.
    bool hasPoints = false;
    for (engine::Transform* child : transform()->children())
        hasPoints = hasPoints || child->gameObject()->GetComponent<CreatCarTrigger>() != nullptr;
    if (!hasPoints) {
        CreatPoints();
    } else if (roads.empty()) {
        for (kits::Spline* road : gameObject()->GetComponentsInChildren<kits::Spline>(true)) roads.emplace_back(road);
    }
    // Both delayed calls go by name, and Describe registers the two methods under these same
    // strings, so a rename has to change both places.
    Invoke("SetAllRoadNoActive", 0.1f);
    Invoke("SetCanUse", 1.0f);
}

void EasyTrafficSystem::ClearCars() {
    for (auto& car : npcList)
        if (car) engine::Destroy(car->gameObject());
    npcList = {};
}

void EasyTrafficSystem::FreashPoint(const engine::Vector3& targetPosition, const engine::Vector3& targetAngle) {
    oldCarPosition = targetPosition;
    oldCarAngle = targetAngle;
}

void EasyTrafficSystem::CreatCar(CreatCarTrigger* creatPoint) {
    if (!canUse || !creatPoint) return;
    // The upper bound is exclusive, so the draw is 0 to 99: 30 makes nothing, 31 goes on.
    if (engine::Random::Range(0, 100) <= 30) return;
    // Destroyed cars must go before the count, or they would use up places: ten entries with three
    // dead count as seven.
    std::erase_if(npcList, [](const engine::Ref<NpcCar>& car) { return !car; });
    if (static_cast<int>(npcList.size()) >= maxNpc) return;
    // Empty template slots are left out so that the draw below is even over the usable ones. The
    // pointers refer into cars, which must not change before the copy is made.
    std::vector<const std::shared_ptr<engine::Template>*> usable;
    for (auto& car : cars)
        if (car) usable.push_back(&car);
    if (usable.empty()) {
        if (!loggedNoCars_) engine::LogWarning("EasyTrafficSystem: no traffic car templates on " + gameObject()->name, this);
        loggedNoCars_ = true;
        return;
    }
    const auto& source = *usable[engine::Random::Range(0, static_cast<int>(usable.size()))];
    engine::Transform* at = creatPoint->transform();
    engine::GameObject* made = engine::Instantiate(source, at->position(), engine::Quaternion::LookRotation(at->forward()));
    if (!made) return;
    NpcCar* car = made->GetComponent<NpcCar>();
    if (!car) {
        engine::LogError("EasyTrafficSystem: the car template " + source->path + " has no NpcCar", this);
        engine::Destroy(made);
        return;
    }
    // A car that still has no target at its first Move goes to pause, and ChangeToRun does not
    // bring it back from there.
    car->target = creatPoint->target;
    npcList.emplace_back(car);
}

void EasyTrafficSystem::ClearPoints() {
    // Collected first, because destroying at once while walking the children would change the list
    // being walked.
    std::vector<engine::GameObject*> points;
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->GetComponent<CreatCarTrigger>()) points.push_back(child->gameObject());
    for (engine::GameObject* point : points) engine::DestroyImmediate(point);
}

void EasyTrafficSystem::CreatPoints() {
    // Old points go first, so a repeated call replaces the set instead of doubling it.
    ClearPoints();
    roads.clear();
    for (kits::Spline* road : gameObject()->GetComponentsInChildren<kits::Spline>(true)) roads.emplace_back(road);
    auto source = engine::Resources::Load<engine::Template>(kSpawnPointTemplate);
    if (!source) return;
    const float step = std::max(creatPointDistance, 0.1f);  // a zero spacing would never end
    for (auto& road : roads) {
        road->Refresh();
        if (!road->IsInitialized()) {
            engine::LogWarning("EasyTrafficSystem: road " + road->gameObject()->name + " has fewer than two points", this);
            continue;
        }
        // d is a distance along the road and tf the matching spline parameter. A point at the very
        // end is left out: a road 50 long with a spacing of 10 gets points at 0, 10, 20, 30 and
        // 40.
        for (float d = 0.0f;; d += step) {
            const float tf = road->DistanceToTF(d);
            if (tf >= 1.0f) break;
            engine::GameObject* point = engine::Instantiate(source, transform());
            if (!point) return;
            point->name = kSpawnPointTemplate;
            auto* trigger = point->GetComponent<CreatCarTrigger>();
            if (trigger) {
                trigger->rootSystem = this;
                // The target lies at or ahead of the point, so a new car starts along the road:
                // with control points at 0, 25 and 50, the spawn point at 10 gets the one at 25.
                trigger->target = CreatCarTrigger::GetTarget(road.get(), tf);
            }
            point->transform()->SetPositionAndRotation(road->Interpolate(tf),
                                                       engine::Quaternion::LookRotation(road->GetTangent(tf)));
        }
    }
}

// The roads are deactivated, not destroyed, because cars go on reading positions and links from
// their control points.
void EasyTrafficSystem::SetAllRoadNoActive() {
    for (auto& road : roads)
        if (road) road->gameObject()->SetActive(false);
}

void EasyTrafficSystem::SetCanUse() {
    canUse = true;
}

EasyTrafficSystem* EasyTrafficSystem::Find() {
    return engine::World::Current().FindObjectOfType<EasyTrafficSystem>();
}

void EasyTrafficSystem::Describe(engine::TypeBuilder<EasyTrafficSystem>& t) {
    t.Base<engine::Script>();
    t.Field("roads", &EasyTrafficSystem::roads);
    t.Field("cars", &EasyTrafficSystem::cars);
    t.Field("creatPointDistance", &EasyTrafficSystem::creatPointDistance);
    t.Field("maxNpc", &EasyTrafficSystem::maxNpc);
    t.Field("canUse", &EasyTrafficSystem::canUse);
    t.Field("oldCarPosition", &EasyTrafficSystem::oldCarPosition);
    t.Field("oldCarAngle", &EasyTrafficSystem::oldCarAngle);
    t.Method("ClearCars", &EasyTrafficSystem::ClearCars);
    t.Method("CreatPoints", &EasyTrafficSystem::CreatPoints);
    t.Method("ClearPoints", &EasyTrafficSystem::ClearPoints);
    t.Method("SetAllRoadNoActive", &EasyTrafficSystem::SetAllRoadNoActive);
    t.Method("SetCanUse", &EasyTrafficSystem::SetCanUse);
}
