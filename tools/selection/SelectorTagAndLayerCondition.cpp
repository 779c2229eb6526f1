/*
 * Filters results by tag substrings and then by layer bits, each step working on the survivors of
 * the last. A layer set in both masks is removed, since a result has to pass both tests.
 */
#include "tools/selection/SelectorTagAndLayerCondition.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

// For mask 5 (bits 0 and 2), layer 2 gives 5 >> 2 = 1, a match, while layer 1 gives 2, whose low
// bit is 0. The unsigned cast makes a negative mask shift in zeros, and & 31 keeps the shift
// within the 32 bits.
bool InMask(int32_t mask, int layer) { return (static_cast<uint32_t>(mask) >> (layer & 31)) & 1u; }

}  // namespace

void SelectorTagAndLayerCondition::CullResult() {
    if (!BeginCull()) return;
    ExceptExpect(exceptTags, expectTags,
                 [](engine::Component& c, const std::string& w) { return c.gameObject()->tag.find(w) != std::string::npos; },
                 true);
    if (exceptLayers != 0) Pass([&](engine::Component& c) { return !InMask(exceptLayers, c.gameObject()->layer); });
    // Without the zero check an unset expect mask would match no layer and empty the list.
    if (expectLayers != 0) Pass([&](engine::Component& c) { return InMask(expectLayers, c.gameObject()->layer); });
}

void SelectorTagAndLayerCondition::Describe(engine::TypeBuilder<SelectorTagAndLayerCondition>& t) {
    t.Base<SelectorCondition>();
    t.Field("exceptTags", &SelectorTagAndLayerCondition::exceptTags);
    t.Field("expectTags", &SelectorTagAndLayerCondition::expectTags);
    t.Field("exceptLayers", &SelectorTagAndLayerCondition::exceptLayers);
    t.Field("expectLayers", &SelectorTagAndLayerCondition::expectLayers);
}
