#pragma once
// The animated more-games icon: shown while the launch list is ready, it plays its frame
// animation every `timeDuration` seconds of real time and shakes when each run ends.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class UiAnimation;

class MoreGameAnimation : public engine::Script {
public:
    engine::Ref<engine::GameObject> hasObject;
    engine::Ref<engine::GameObject> noObject;
    float timeDuration = 5.0f;
    engine::Ref<UiAnimation> yoAnimation;
    std::string uitweenname = "zidoShake";
    float timer = 0.0f;
    bool isPlaying = false;

    void Start() override;
    void Update() override;
    void EndPlayAnimation();

    static void Describe(engine::TypeBuilder<MoreGameAnimation>& t);
};
