#pragma once
// Marks a tool object as a selector tool; it filters nothing.
#include "tools/selection/SelectorCondition.h"

class SelectorEditorFlagCondition : public SelectorCondition {
public:
    static void Describe(engine::TypeBuilder<SelectorEditorFlagCondition>& t);
};
