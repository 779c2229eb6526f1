#pragma once
// The cab radio's level bars: while it plays each bar bounces between a low and a high height at
// its own pace; stopping lowers them all to nothing.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class RectTransform;
}

class CarInsideRadio : public engine::Script {
public:
    std::vector<engine::Ref<engine::RectTransform>> bars;

    void StartPlay();
    void StopPlay();

    static void Describe(engine::TypeBuilder<CarInsideRadio>& t);
};
