#pragma once
// Sets the scale factor of the root canvas on its object so a layout made for one screen size
// fits others.
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    float referencePixelsPerUnit = 100.0f;
    // ScaleWithScreenSize: 0 matches the width, 1 the height, in between blends on a log scale.
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    // ConstantPhysicalSize
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;

    // The canvas scale factor for a screen of this size (and dpi, for physical sizes).
    float ScaleFactorFor(float screenWidth, float screenHeight, float dpi) const;
    // The reference pixels per unit the canvas should use with that mode.
    float ReferencePixelsPerUnitFor() const;

    static void Describe(TypeBuilder<CanvasScaler>& t);
};

}  // namespace engine
