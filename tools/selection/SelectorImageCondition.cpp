/*
 * Narrows Image results by sprite through ExceptExpectOf, which drops the except matches first and
 * then, if expectSprites has entries, keeps the results that match one of them.
 */
#include "tools/selection/SelectorImageCondition.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"

void SelectorImageCondition::Reset() {
    // The base goes first because SetSelectorType does nothing until targetSelector is bound.
    SelectorCondition::Reset();
    SetSelectorType("Image");
}

void SelectorImageCondition::CullResult() {
    if (!BeginCull()) return;
    // A result that is not an image has no sprite to match.
    ExceptExpectOf(exceptSprites, expectSprites,
                   [](engine::Component& c, const std::shared_ptr<engine::Sprite>& s) {
                       auto* image = dynamic_cast<engine::Image*>(&c);
                       // Sprites match by identity, as shared_ptr equality compares pointers; a
                       // null entry matches an image without a sprite.
                       return image && image->sprite == s;
                   });
}

void SelectorImageCondition::Describe(engine::TypeBuilder<SelectorImageCondition>& t) {
    t.Base<SelectorCondition>();
    t.Field("exceptSprites", &SelectorImageCondition::exceptSprites);
    t.Field("expectSprites", &SelectorImageCondition::expectSprites);
}
