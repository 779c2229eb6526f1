#pragma once
// An on-screen frame-rate counter on real time, so it also counts in a paused game.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Text;
}

class ShowTestInfo : public engine::Script {
public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr const char* display = "{0} FPS";

    engine::Ref<engine::Text> info;
    int m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0.0f;
    int m_CurrentFps = 0;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ShowTestInfo>& t);
};
