#pragma once
// Shows a UI text's colour as readable numbers, every frame.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "ui/color/ColorValue.h"

namespace engine {
class Text;
}

class ColorShow : public engine::Script {
public:
    engine::Ref<engine::Text> targetText;
    engine::Color32 targetColor{255, 255, 255, 255};
    ColorValue currentMax;

    void Update() override;

    static void Describe(engine::TypeBuilder<ColorShow>& t);
};
