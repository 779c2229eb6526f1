#pragma once
// A button that only explains that no rewarded video is available.
#include "engine/core/Script.h"

class NoADAvailable : public engine::Script {
public:
    void OnClick();

    static void Describe(engine::TypeBuilder<NoADAvailable>& t);
};
