#pragma once
// What a show/hide tween animates, which of its three stored looks is meant, and the value of a
// look (its type follows the property: 3-vectors for placement, 2-vectors for sizes, colours,
// and plain numbers for alphas, fills and gradient positions).
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

enum class ShowHideProperty {
    Position,       // anchored 3D position, or local position
    Scale,          // local scale
    Rotation,       // local Euler angles
    RectSize,       // size delta of the UI rectangle
    Color,          // UI graphic or sprite renderer colour
    CanvasAlpha,    // canvas-group alpha
    FillAmount,     // UI image fill
    ColorGradient,  // position on a colour gradient
    None,           // a kind the component does not know: nothing is animated
};

enum class ShowHideStage { ShowStart, ShowTarget, Hide };

using ShowHideValue = std::variant<engine::Vector3, engine::Vector2, engine::Color, float>;
