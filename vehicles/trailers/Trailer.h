#pragma once
// A towed body (trailer, tank, container chassis). It waits kinematic in its saved place until a
// parking bay hooks it to the tractor; its rear lamps then follow the tractor's, driven every
// frame by the cab. Cargo shown on the deck goes through its `ItemsShow`.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "vehicles/cab/TrailerLamps.h"

namespace engine {
class Transform;
}
class ItemsShow;

class Trailer : public engine::Script, public TrailerLamps {
public:
    static constexpr float kLeaveTemplateDelay = 0.5f;

    engine::Ref<engine::Transform> center;  // its local position becomes the centre of mass
    engine::Vector3 pos;                    // saved local position
    engine::Vector3 angle;                  // saved local Euler angles
    engine::Ref<engine::GameObject> leftBackLight;
    engine::Ref<engine::GameObject> rightBackLight;
    engine::Ref<engine::GameObject> backRunLight;
    engine::Ref<engine::GameObject> breakLight;
    engine::Ref<ItemsShow> itemsShow;

    // Each lamp is lit exactly when its source exists and is itself switched on (its own flag,
    // not its parents'); null sources switch everything off.
    void TrackLightState(engine::GameObject* leftFlash, engine::GameObject* rightFlash, engine::GameObject* backRun,
                         engine::GameObject* brake) override;
    void SetLeftBackLight(bool on);
    void SetRightBackLight(bool on);
    void SetBackRunLight(bool on);
    void SetBreakLight(bool on);
    void setItemPosition(int number, engine::Transform* item);

    // Editor set-up: the body's present local pose becomes its saved pose; the lamps are found
    // by name among the descendants (the last of each name wins).
    void SaveData();
    void SearchLightObject();

    void Start() override;
    // Leaves the level template for the top of the scene, keeping its world pose.
    void LeaveTemplate();

    static void Describe(engine::TypeBuilder<Trailer>& t);

private:
    static void SetLamp(engine::GameObject* lamp, bool on);
};
