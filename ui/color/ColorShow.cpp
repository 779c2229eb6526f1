/*
 * Each frame the text's colour is converted to 8-bit channels and formatted; without a text the
 * last colour stays.
 */
#include "ui/color/ColorShow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"

void ColorShow::Update() {
    if (targetText) targetColor = engine::Color32(targetText->color);
    currentMax.SetColor(targetColor);
}

void ColorShow::Describe(engine::TypeBuilder<ColorShow>& t) {
    t.Base<engine::Script>();
    t.Field("targetText", &ColorShow::targetText);
}
