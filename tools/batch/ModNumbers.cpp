/*
 * Reduces a fraction by dividing out common divisors until none above 1 is left within the limit,
 * working on copies so the entered numbers stay as they are.
 */
#include "tools/batch/ModNumbers.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

int32_t ModNumbers::GetMaxMod(int32_t& a, int32_t& b, int32_t countLenght) {
    for (int32_t n = countLenght; n >= 1; --n) {
        if (a % n == 0 && b % n == 0) {
            a /= n;
            b /= n;
            return n;
        }
    }
    return 1;
}

bool ModNumbers::Reduce(bool report) {
    resultNumerator = numerator;
    resultDenominator = denominator;
    // A limit below 1 leaves the fraction unreduced and still counts as success.
    if (maxModNumber < 1) return true;
    // Every divisor divides 0/0, so the reduction would never reach 1.
    if (numerator == 0 && denominator == 0) {
        if (report) engine::LogError("CaculeteFraction: 0/0 can't be reduced", gameObject());
        return false;
    }
    // One pass may not be enough: with a limit of 50, 200/300 becomes 4/6, then 2/3, and the third
    // pass returns 1.
    while (GetMaxMod(resultNumerator, resultDenominator, maxModNumber) != 1) {
    }
    return true;
}

void ModNumbers::CaculeteFraction() { Reduce(true); }

// Runs silently, or a 0/0 would log an error every frame.
void ModNumbers::Update() { Reduce(false); }

void ModNumbers::Describe(engine::TypeBuilder<ModNumbers>& t) {
    t.Base<engine::Script>();
    t.Field("numerator", &ModNumbers::numerator);
    t.Field("denominator", &ModNumbers::denominator);
    t.Field("resultNumerator", &ModNumbers::resultNumerator);
    t.Field("resultDenominator", &ModNumbers::resultDenominator);
    t.Field("maxModNumber", &ModNumbers::maxModNumber);
    t.Method("CaculeteFraction", &ModNumbers::CaculeteFraction);
}
