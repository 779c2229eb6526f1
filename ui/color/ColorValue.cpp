/*
 * Keeps the colour and rebuilds its text, such as "255, 128, 0, 255".
 */
#include "ui/color/ColorValue.h"

void ColorValue::SetColor(const engine::Color32& targetColor) {
    color = targetColor;
    value = std::to_string(color.r) + ", " + std::to_string(color.g) + ", " + std::to_string(color.b) + ", " +
            std::to_string(color.a);
}
