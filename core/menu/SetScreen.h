#pragma once
// The screen-resolution setting; on this platform only "don't set" says anything.
#include "engine/core/Script.h"

class SetScreen : public engine::Script {
public:
    enum class SetScreenType { DontSet = 0, SetMobileResolutionScale = 1, SetDesignResolutionScale = 2 };

    SetScreenType setType = SetScreenType::SetMobileResolutionScale;
    int designedWidth = 1280;
    int designedHight = 768;
    bool autoSet = true;
    float scaleWidth = 0.0f;
    float scaleHeight = 0.0f;

    void Awake() override;

    static void Describe(engine::TypeBuilder<SetScreen>& t);
};
