/*
 * Computes the scale factor and the pixels per unit for a canvas from the chosen scale mode. Both
 * methods only return numbers from the fields and arguments; applying them to a canvas is up to
 * the caller. Unusable sizes, factors or dpi lead to a factor of 1 instead of a division by zero.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {
// How many of the unit make one inch, so dpi divided by this is pixels per unit.
float UnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters: return 2.54f;
        case CanvasScaler::Unit::Millimeters: return 25.4f;
        case CanvasScaler::Unit::Inches: return 1.0f;
        case CanvasScaler::Unit::Points: return 72.0f;
        case CanvasScaler::Unit::Picas: return 6.0f;
    }
    return 72.0f;
}
}  // namespace

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor > 0.0f ? scaleFactor : 1.0f;
        case ScaleMode::ScaleWithScreenSize: {
            // Zero sizes would break the divisions and the logarithms below.
            if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f ||
                screenHeight <= 0.0f)
                return 1.0f;
            float wide = screenWidth / referenceResolution.x;
            float high = screenHeight / referenceResolution.y;
            switch (screenMatchMode) {
                // For 1600 x 600 against 800 x 600, wide is 2 and high is 1. Expand takes 1, so
                // the canvas is never smaller than the reference on either axis; Shrink takes 2,
                // so it is never larger.
                case ScreenMatchMode::Expand: return std::min(wide, high);
                case ScreenMatchMode::Shrink: return std::max(wide, high);
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blending the logarithms keeps a 2x wider and a 2x taller screen symmetric.
                    float match = Mathf::Clamp01(matchWidthOrHeight);
                    // With the same screen and match 0.5, the logarithms 1 and 0 blend to 0.5, a
                    // factor of about 1.41.
                    float log = Mathf::LerpUnclamped(std::log2(wide), std::log2(high), match);
                    return std::pow(2.0f, log);
                }
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            // An unknown dpi of 0 falls back: 96 dpi in points gives 96 / 72, about 1.33.
            float used = dpi > 0.0f ? dpi : fallbackScreenDPI;
            return used > 0.0f ? used / UnitsPerInch(physicalUnit) : 1.0f;
        }
    }
    return 1.0f;
}

float CanvasScaler::ReferencePixelsPerUnitFor() const {
    // In points, 100 reference pixels at a sprite dpi of 96 become 100 * 72 / 96 = 75.
    if (uiScaleMode == ScaleMode::ConstantPhysicalSize && defaultSpriteDPI > 0.0f)
        return referencePixelsPerUnit * UnitsPerInch(physicalUnit) / defaultSpriteDPI;
    return referencePixelsPerUnit;
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& t) {
    t.Base<UIBehaviour>();
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    t.Field("scaleFactor", &CanvasScaler::scaleFactor);
    t.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    t.Field("referenceResolution", &CanvasScaler::referenceResolution);
    t.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    t.Field("physicalUnit", &CanvasScaler::physicalUnit);
    t.Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI);
    t.Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
}

}  // namespace engine
