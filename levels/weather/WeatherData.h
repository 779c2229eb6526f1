#pragma once
// One weather preset of a level: sky tint, ambient sky light, water horizon, sun, rain.
#include "engine/math/Color.h"

namespace engine {
template <class T>
class TypeBuilder;
}

struct WeatherData {
    engine::Color skyBoxColor = engine::Color::white();
    engine::Color skyColor = engine::Color::white();
    engine::Color waterColor = engine::Color::white();
    engine::Color lightColor = engine::Color::white();
    float lightValue = 1.0f;
    bool rain = false;

    static void Describe(engine::TypeBuilder<WeatherData>& t);
};
