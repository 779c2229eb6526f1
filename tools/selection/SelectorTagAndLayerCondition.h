#pragma once
// Keeps results by words in their tag (case-sensitive) and by layer masks (0: no test).
#include <cstdint>

#include "tools/selection/SelectorCondition.h"

class SelectorTagAndLayerCondition : public SelectorCondition {
public:
    std::vector<std::string> exceptTags;
    std::vector<std::string> expectTags;
    int32_t exceptLayers = 0;
    int32_t expectLayers = 0;

    void CullResult() override;

    static void Describe(engine::TypeBuilder<SelectorTagAndLayerCondition>& t);
};
