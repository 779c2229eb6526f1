/*
 * Converts between RGB and HSV by cutting the hue circle into six sectors, numbered from red, with
 * green at 2 and blue at 4.
 */
#include "engine/math/Color.h"

namespace engine {

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    float hi = rgb.maxColorComponent();
    float lo = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    float delta = hi - lo;
    v = hi;
    s = hi > 0.0f ? delta / hi : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;  // grey: hue is undefined, call it red
        return;
    }
    float sector;
    if (hi == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
        // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5, which becomes
        // 5.5 and a hue of about 0.917.
        if (sector < 0.0f) sector += 6.0f;
    } else if (hi == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    if (h >= 1.0f) h -= 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    h -= std::floor(h);  // hue is a circle
    float sector = h * 6.0f;
    // A tiny negative hue can round up to exactly 1 above, giving sector 6; the remainder takes it
    // back to 0, red.
    int index = static_cast<int>(sector) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1.0f - s);
    // Across a sector q falls from v to p while t rises from p to v.
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (index) {
        case 0: c = {v, t, p}; break;
        case 1: c = {q, v, p}; break;
        case 2: c = {p, v, t}; break;
        case 3: c = {p, q, v}; break;
        case 4: c = {t, p, v}; break;
        default: c = {v, p, q}; break;
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

}  // namespace engine
