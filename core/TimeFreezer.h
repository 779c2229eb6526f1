#pragma once
// Holds a freeze lock of the time manager on its own object while it is enabled: always, or only
// in scenes whose name contains one of its keywords (case ignored).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"

class TimeFreezer : public engine::Script {
public:
    bool alwaysFreeze = false;
    bool alwaysUnFreeze = false;
    std::vector<std::string> freezeTimeSceneKeywords;

    void OnEnable() override;
    void OnDisable() override;

    void FreezeTime();
    void UnFreezeTime();
    void FreezeTime(engine::GameObject* item);
    void UnFreezeTime(engine::GameObject* item);

    // Whether the active scene's name contains a keyword; empty keywords never match.
    bool SceneMatchesKeyword() const;

    static void Describe(engine::TypeBuilder<TimeFreezer>& t);
};
