#pragma once
// Reads a colour as "r,g,b,255" text in 0-255 steps, for pasting into other tools.
#include <string>

#include "engine/core/Script.h"
#include "engine/math/Math.h"

class GetColorData : public engine::Script {
public:
    engine::Color nowColor = engine::Color(0, 0, 0, 0);
    std::string colordata;

    void GetColor();

    static void Describe(engine::TypeBuilder<GetColorData>& t);
};
