#pragma once
// A template switch for the touch-gesture kit: whether gestures over UI elements are reported.
#include "engine/core/Script.h"

class UICompatibility : public engine::Script {
public:
    void SetCompatibility(bool on);

    static void Describe(engine::TypeBuilder<UICompatibility>& t);
};
