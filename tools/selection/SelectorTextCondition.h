#pragma once
// Keeps UI texts by their font (by name, as texts name it) and font style.
#include "engine/ui/graphics/Text.h"
#include "tools/selection/SelectorCondition.h"

class SelectorTextCondition : public SelectorCondition {
public:
    std::vector<std::string> exceptFonts;
    std::vector<std::string> expectFonts;
    std::vector<engine::FontStyle> exceptFontsStyle;
    std::vector<engine::FontStyle> expectFontsStyle;

    void Reset() override;
    void CullResult() override;

    static void Describe(engine::TypeBuilder<SelectorTextCondition>& t);
};
