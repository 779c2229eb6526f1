#pragma once
// The one door into the running level. The level rule attaches itself when it becomes the running
// level; parking sensors, zones, detectors, nodes, the cab, the camera triggers and the autopilot
// ask here. The door knows nothing of the rule's insides, so the vehicle code that the rule spawns
// never has to include the rule. Outside a level there is no running level: callers get null and
// skip.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine
namespace kits {
class CarController;
}
class CarParkGameRule;
class InGameMission;
class SmoothFollow;

class LevelRuleLink {
public:
    // The running level, or null outside a level.
    static LevelRuleLink* Running();
    static LevelRuleLink* Running(const char* caller);  // logs when there is none
    // The running level's rule: quiet, or with a log line naming the caller when there is none.
    static CarParkGameRule* Rule();
    static CarParkGameRule* Rule(const char* caller);
    // The running level's mission state, or null.
    static InGameMission* Mission();
    // The player's vehicle: the one the rule made, else the object tagged "Player" (levels built
    // into a scene); null, logged, when there is none.
    static engine::GameObject* PlayerVehicle();

    // What the cab and the camera triggers ask of the running level.
    virtual SmoothFollow* FollowCamera() = 0;
    virtual kits::CarController* PlayerCar() = 0;
    // Steps the radio: "Radio N" for the channel now playing, empty when the radio went off.
    virtual std::string NextRadioChannel() = 0;
    // Starts the level's vehicle-reset routine.
    virtual void ResetVehicle() = 0;
    virtual void ChangeBackCameraAngle45() = 0;
    virtual void ChangeBackCameraAngle0() = 0;

protected:
    ~LevelRuleLink() = default;
    virtual InGameMission* RunningMission() = 0;
    virtual engine::GameObject* RunningVehicle() = 0;
    // Makes `level` the running level for as long as `lifetime` lives.
    static void Attach(LevelRuleLink& level, CarParkGameRule& rule, engine::Ref<engine::Object> lifetime);
};
