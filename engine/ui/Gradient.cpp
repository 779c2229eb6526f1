/*
 * Samples the colour keys and the alpha keys separately with one shared routine, then joins the
 * two results into one colour.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Value of a key list at `time`; `blend` mixes two values by t.
template <class Key, class V, class Get, class Blend>
V Sample(std::vector<Key> keys, float time, GradientMode mode, V fallback, Get get, Blend blend) {
    if (keys.empty()) return fallback;
    // The keys came in by value, so sorting leaves the gradient's own list alone; a stable sort
    // keeps keys with equal times in their listed order.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // The loop stops inside the list because the last key is later than the time.
    size_t i = 1;
    while (keys[i].time < time) ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // With keys at 0.5 and 1, time 0.7 reads the key at 1.
    if (mode == GradientMode::Fixed) return get(b);
    float span = b.time - a.time;
    return blend(get(a), get(b), span > 0.0f ? (time - a.time) / span : 1.0f);
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    Color c = Sample(colorKeys, time, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
                     [](const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); });
    // Replaces whatever alpha the colour keys carried.
    c.a = Sample(alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
                 [](float a, float b, float t) { return Mathf::Lerp(a, b, t); });
    return c;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

void Gradient::Describe(TypeBuilder<Gradient>& t) {
    t.Field("colorKeys", &Gradient::colorKeys);
    t.Field("alphaKeys", &Gradient::alphaKeys);
    t.Field("mode", &Gradient::mode);
}

}  // namespace engine
