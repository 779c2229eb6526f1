#pragma once
// A colour and its readable form: the four 8-bit channels r, g, b, a as decimal numbers.
#include <string>

#include "engine/math/Color.h"

class ColorValue {
public:
    engine::Color32 color{255, 255, 255, 255};
    std::string value;

    void SetColor(const engine::Color32& targetColor);
};
