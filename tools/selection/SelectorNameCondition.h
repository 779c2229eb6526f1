#pragma once
// Keeps results by words in their own or their parent's name, ignoring case.
#include "tools/selection/SelectorCondition.h"

class SelectorNameCondition : public SelectorCondition {
public:
    std::vector<std::string> parentKeyWords;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;

    void CullResult() override;

    static void Describe(engine::TypeBuilder<SelectorNameCondition>& t);
};
