#pragma once
// How parking sensors, zones, detectors and nodes reach the running level: its rule, its mission
// state and the player's vehicle. Outside a level there is none of them; callers log and skip.
namespace engine {
class GameObject;
}
class CarParkGameRule;
class InGameMission;

class LevelRuleLink {
public:
    // The running rule; null, with a log line naming the caller, when there is none.
    static CarParkGameRule* Rule(const char* caller);
    // The mission state of the running level, or null.
    static InGameMission* Mission();
    // The player's vehicle: the one the rule made, else the object tagged "Player" (levels built
    // into a scene); null, logged, when there is none.
    static engine::GameObject* PlayerVehicle();
};
