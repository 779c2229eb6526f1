/*
 * Stores a cargo's size with its limit box and type number, and reads length and height straight
 * from the size.
 */
#pragma once
// The bare size record of a cargo.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

class CraneLimitTriggerCombos;

class Cargocontrol : public engine::Script {
public:
    engine::Vector3 cargoSize;
    engine::Ref<CraneLimitTriggerCombos> triggerCombos;
    int cargoType = 0;

    // Length runs along z and height along y.
    float length() const { return cargoSize.z; }
    float height() const { return cargoSize.y; }

    static void Describe(engine::TypeBuilder<Cargocontrol>& t);
};
