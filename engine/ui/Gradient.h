#pragma once
// A colour ramp: colour keys and alpha keys along 0..1, blended between neighbours or held
// (Fixed: each key's value holds from the previous key up to its own time). Keys outside 0..1
// and unsorted keys are fine; an empty key list reads white / opaque.
#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0.0f;

    static void Describe(TypeBuilder<GradientColorKey>& t) {
        t.Field("color", &GradientColorKey::color);
        t.Field("time", &GradientColorKey::time);
    }
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    static void Describe(TypeBuilder<GradientAlphaKey>& t) {
        t.Field("alpha", &GradientAlphaKey::alpha);
        t.Field("time", &GradientAlphaKey::time);
    }
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    std::vector<GradientColorKey> colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float time) const;
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    static void Describe(TypeBuilder<Gradient>& t);
};

}  // namespace engine
