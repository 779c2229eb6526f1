/*
 * Holds a widget's state colours and fade settings as plain values with defaults, and registers
 * each under its own name for reflection.
 */
#pragma once
// The tints a widget fades its target graphic to in each state.
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    // Channels run from 0 to 1 and are written as bytes over 255: 245 is about 0.96.
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    // The same grey as pressedColor, but at about half opacity: 128 / 255 is roughly 0.5.
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static void Describe(TypeBuilder<ColorBlock>& t) {
        t.Field("normalColor", &ColorBlock::normalColor);
        t.Field("highlightedColor", &ColorBlock::highlightedColor);
        t.Field("pressedColor", &ColorBlock::pressedColor);
        t.Field("selectedColor", &ColorBlock::selectedColor);
        t.Field("disabledColor", &ColorBlock::disabledColor);
        t.Field("colorMultiplier", &ColorBlock::colorMultiplier);
        t.Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

}  // namespace engine
