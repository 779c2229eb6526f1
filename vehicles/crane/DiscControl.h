#pragma once
// The crane's lifting disc: the cargo hanging on it, its pick-up and set-down sensors (live only
// while the crane is open and under control), the turn of a hanging cargo towards the heading of
// the drop place below it, and its shadow (bare disc, long cargo or box).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
class Projector;
class Transform;
}  // namespace engine
class CargoBox;
class CraneControl;
class CraneLimitTriggerCombos;
class ParkArea;
class ParkAreaCenterTrigger;

class DiscControl : public engine::Script {
public:
    engine::Ref<CraneControl> crane;
    engine::Ref<engine::Transform> cargoRotationAdjustRoot;
    engine::Ref<engine::Transform> cargoConnectRoot;
    bool stopRotation = true;
    std::vector<engine::Ref<CraneLimitTriggerCombos>> triggerCombos;
    engine::Ref<ParkAreaCenterTrigger> parkCenterTrigger;
    engine::Vector3 nowEuler;
    float targetEuler = 0.0f;
    float adjustRotationDuration = 1.0f;
    float adjustRotaitonMaxSpeed = 30.0f;
    float adjustRotaitonVelocity = 0.0f;
    engine::Ref<engine::Transform> discShadowRoot;
    engine::Ref<engine::Projector> discShadow, discShadowCargo, BoxShadow;
    float discShadowCargolengthRate = 0.5f;
    engine::Ref<CargoBox> currentCargo;
    engine::Ref<ParkArea> parkArea_Load, parkArea_UnLoad;
    // The disc's own footprint ("ParkCube") that cargo and drop bays sense. It is live with the
    // sensors, so a closed crane riding on its truck never parks in the truck's bay.
    engine::Ref<engine::GameObject> parkCube;

    // The yaw to turn to from `now` towards `target`, the shorter way round (350 to 10 is +20).
    static float ShorterTarget(float now, float target);

    void SetSensor();
    void SetSensorState();
    void FreshDiscShadow();
    static void SetShadowObjectActive(engine::GameObject* shadow, bool active);
    static void SetShadowObjectActive(engine::Component* shadow, bool active);
    void DoAttact();
    void DoUnAttact();
    // Lets the cargo drop where it hangs: it falls on its own rigid body (the one it has, else a
    // new one) for a moment and then stays where it lies.
    void ForceUnLoad();
    void ClearAllTriggerCombos();
    void ParkOK_Load(engine::GameObject*) {}
    void ParkOK_UnLoad(engine::GameObject*) {}

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<DiscControl>& t);

private:
    static void SetSensorActive(ParkArea* sensor, bool active);
};
