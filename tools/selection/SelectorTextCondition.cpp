/*
 * Narrows Text results by font name and then by font style, each with an except and an expect
 * list. One matching entry is enough within an expect list, but when both expect lists have
 * entries a result must satisfy both.
 */
#include "tools/selection/SelectorTextCondition.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

void SelectorTextCondition::Reset() {
    SelectorCondition::Reset();
    SetSelectorType("Text");
}

void SelectorTextCondition::CullResult() {
    if (!BeginCull()) return;
    // A result that is not a text has no font or style to match.
    ExceptExpectOf(exceptFonts, expectFonts, [](engine::Component& c, const std::string& font) {
        auto* text = dynamic_cast<engine::Text*>(&c);
        // The whole font name has to match, not a part of it as in the word filters.
        return text && text->font == font;
    });
    ExceptExpectOf(exceptFontsStyle, expectFontsStyle, [](engine::Component& c, engine::FontStyle style) {
        auto* text = dynamic_cast<engine::Text*>(&c);
        // A non-text result answers false here, so except entries leave it in and any expect entry
        // drops it.
        return text && text->fontStyle == style;
    });
}

void SelectorTextCondition::Describe(engine::TypeBuilder<SelectorTextCondition>& t) {
    t.Base<SelectorCondition>();
    t.Field("exceptFonts", &SelectorTextCondition::exceptFonts);
    t.Field("expectFonts", &SelectorTextCondition::expectFonts);
    t.Field("exceptFontsStyle", &SelectorTextCondition::exceptFontsStyle);
    t.Field("expectFontsStyle", &SelectorTextCondition::expectFontsStyle);
}
