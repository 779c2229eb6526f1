#pragma once
// Adds to, multiplies or sets the position, rotation or scale of its object in a chosen space.
#include "engine/core/Script.h"
#include "engine/math/Math.h"

enum class TransformAdjustSpace { World = 0, Self = 1, Local = 2 };
enum class TransformProperties { Position = 0, Rotaition = 1, Scale = 2 };
enum class TransformAdjustCalculation { Addition = 0, multiply = 1, SetValue = 2 };

class TransformAdjust : public engine::Script {
public:
    TransformAdjustSpace targetSpace = TransformAdjustSpace::Self;
    TransformProperties targetProperties = TransformProperties::Position;
    TransformAdjustCalculation targetCaculation = TransformAdjustCalculation::Addition;
    engine::Vector3 adjustValue;

    void Adjust();
    // The adjusted quantity in the chosen space (Euler angles for rotations).
    engine::Vector3 CurrentValue() const;
    void SetCurrentValue(engine::Vector3 value);

    static void Describe(engine::TypeBuilder<TransformAdjust>& t);
};
