#pragma once
// An older wheel spinner: every 0.02 s (first after 0.08 s), while `iswalk`, its local x angle
// grows by `speed` degrees.
#include "engine/core/Script.h"

class AIWheel : public engine::Script {
public:
    float speed = 0.01f;
    bool iswalk = false;

    void Awake() override;
    void rotationSelf();

    static void Describe(engine::TypeBuilder<AIWheel>& t);
};
