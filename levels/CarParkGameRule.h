#pragma once
// The level rule of the driving scene, reached by mission nodes, detectors and triggers through
// `single`. Only what the mission nodes call is here so far: the star tasks and the check-point
// reward; the level flow (clock, win and fail sequences, HUD, cameras) grows on this class.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "levels/InGameMission.h"

class CarParkGameRule : public engine::Script {
public:
    // The running rule; empty outside the driving scene.
    static inline engine::Ref<CarParkGameRule> single;

    engine::Ref<InGameMission> ingameMission;

    void Awake() override;

    // Star task `index` (1 to 3) won or lost: the star flag, the task message and the star icons.
    void CompleteInGameMission(int index);
    void FailInGameMission(int index);
    // A guide point's reward was taken.
    void CheckPointEnter();

    static void Describe(engine::TypeBuilder<CarParkGameRule>& t);

private:
    InGameMission* Mission(const char* caller, int index);
    void ShowTaskMessage(const std::string& text, bool succeeded);
};
