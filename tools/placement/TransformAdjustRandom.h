#pragma once
// A TransformAdjust whose value is drawn at random between two corners, once when play starts or
// on demand, so scattered props each get their own small turn or offset.
#include "tools/placement/TransformAdjust.h"

class TransformAdjustRandom : public TransformAdjust {
public:
    engine::Vector3 randomStartValue;
    engine::Vector3 randomEndValue;

    void Start() override;
    void RandomValue();

    static void Describe(engine::TypeBuilder<TransformAdjustRandom>& t);
};
