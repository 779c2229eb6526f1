#pragma once
// The level mode button: the base behaviour, always locked.
#include "engine/reflect/TypeBuilder.h"
#include "levels/modes/ModeSelectBaseButton.h"

class ModeSelect_Level : public ModeSelectBaseButton {
public:
    static void Describe(engine::TypeBuilder<ModeSelect_Level>& t) {
        t.template Base<ModeSelectBaseButton>();
    }
};
