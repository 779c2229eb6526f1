/*
 * Draws a new adjustValue and applies it at once through the inherited Adjust, so a value set
 * beforehand is overwritten.
 */
#include "tools/placement/TransformAdjustRandom.h"

#include "engine/math/Random.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

void TransformAdjustRandom::Start() {
    RandomValue();
}

// With addition or multiplication, a further call carries on from the already adjusted transform.
void TransformAdjustRandom::RandomValue() {
    // Drawn x, then y, then z, so a seeded run places the same props the same way.
    const float x = engine::Random::Range(randomStartValue.x, randomEndValue.x);
    const float y = engine::Random::Range(randomStartValue.y, randomEndValue.y);
    const float z = engine::Random::Range(randomStartValue.z, randomEndValue.z);
    // The draws are finished before this call because C++ does not fix the evaluation order of
    // arguments in parentheses.
    adjustValue = engine::Vector3(x, y, z);
    Adjust();
}

void TransformAdjustRandom::Describe(engine::TypeBuilder<TransformAdjustRandom>& t) {
    t.Base<TransformAdjust>();
    t.Field("randomStartValue", &TransformAdjustRandom::randomStartValue);
    t.Field("randomEndValue", &TransformAdjustRandom::randomEndValue);
    t.Method("RandomValue", &TransformAdjustRandom::RandomValue);
}
