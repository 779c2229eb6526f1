#pragma once
// The level's traffic: its road splines are the children of this object, spawn points laid along
// them (`CreatCarTrigger`) create traffic cars (`NpcCar`) from `cars` when the traffic zone
// reaches them, and the spawn points remember where the player last passed, facing its way of
// travel, as the respawn pose the level rule's reset uses.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class Template;
}
namespace kits {
class Spline;
}
class CreatCarTrigger;
class NpcCar;

class EasyTrafficSystem : public engine::Script {
public:
    std::vector<engine::Ref<kits::Spline>> roads;
    std::vector<std::shared_ptr<engine::Template>> cars;  // each carries an NpcCar
    float creatPointDistance = 10.0f;                     // spawn point spacing along a road
    std::vector<engine::Ref<NpcCar>> npcList;             // may hold dead cars until the next spawn
    int maxNpc = 10;
    bool canUse = false;  // spawning allowed, 1 s after the system is created
    engine::Vector3 oldCarPosition;
    engine::Vector3 oldCarAngle;

    void Awake() override;

    // Destroys every live traffic car and starts an empty list.
    void ClearCars();
    // The respawn pose of the player's vehicle.
    void FreashPoint(const engine::Vector3& targetPosition, const engine::Vector3& targetAngle);
    // A car at the spawn point, with a 69 % chance, while there is room for one.
    void CreatCar(CreatCarTrigger* creatPoint);

    // Set-up: spawn points every `creatPointDistance` along each road below this object.
    void CreatPoints();
    void ClearPoints();
    void SetAllRoadNoActive();
    void SetCanUse();

    // The level's traffic system, if it has one (a scene search, for the rare callers).
    static EasyTrafficSystem* Find();

    static void Describe(engine::TypeBuilder<EasyTrafficSystem>& t);

private:
    bool loggedNoCars_ = false;
};
