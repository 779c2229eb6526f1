#pragma once
// Keeps results whose object has (or lacks) a component of a named type.
#include "tools/selection/SelectorCondition.h"

class SelectorComponentCondition : public SelectorCondition {
public:
    std::string targetComponentName = "Collider";
    bool expectComponent = false;

    void Reset() override;
    void CullResult() override;

    static void Describe(engine::TypeBuilder<SelectorComponentCondition>& t);
};
