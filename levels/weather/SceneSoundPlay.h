#pragma once
// A looping ambient sound of the scene (the sea), played while the component is on.
#include <string>

#include "engine/core/Script.h"

class SceneSoundPlay : public engine::Script {
public:
    std::string soundName = "Water_OceanLoop";

    void Start() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<SceneSoundPlay>& t);
};
