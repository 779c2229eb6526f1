#pragma once
// Reduces a fraction by trying divisors from maxModNumber down; recomputed every frame.
#include <cstdint>

#include "engine/core/Script.h"

class ModNumbers : public engine::Script {
public:
    int32_t numerator = 0;
    int32_t denominator = 0;
    int32_t resultNumerator = 0;
    int32_t resultDenominator = 0;
    int32_t maxModNumber = 100;

    void CaculeteFraction();
    void Update() override;

    // The first n from countLenght down to 1 that divides both; a and b are divided by it.
    static int32_t GetMaxMod(int32_t& a, int32_t& b, int32_t countLenght);

    static void Describe(engine::TypeBuilder<ModNumbers>& t);

private:
    bool Reduce(bool report);
};
