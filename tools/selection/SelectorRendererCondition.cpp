/*
 * Narrows renderer results by four tests in turn: slot count, materials, textures and shaders.
 * SlotsOf supplies the material list to all of them and gives an empty one for a result that is
 * not a renderer. Such a result therefore passes the single-slot test and the except lists but
 * fails any expect list that has entries. Texture and shader tests go through AnyMaterial, where
 * one matching material is enough.
 */
#include "tools/selection/SelectorRendererCondition.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/AssetCodec.h"

namespace {

using Slots = std::vector<std::shared_ptr<engine::Material>>;

// A result that is not a renderer has no slots.
const Slots& SlotsOf(engine::Component& c) {
    // Static because the function returns a reference; an ordinary local would be gone by the time
    // the caller reads it.
    static const Slots none;
    auto* renderer = dynamic_cast<engine::Renderer*>(&c);
    return renderer ? renderer->sharedMaterials : none;
}

template <class Test>
bool AnyMaterial(engine::Component& c, Test test) {
    // Empty slots are skipped because the test takes a real material, so a renderer with nothing
    // but empty slots matches no texture or shader entry.
    for (const auto& m : SlotsOf(c))
        if (m && test(*m)) return true;
    return false;
}

}  // namespace

void SelectorRendererCondition::Reset() {
    SelectorCondition::Reset();
    SetSelectorType("Renderer");
}

void SelectorRendererCondition::CullResult() {
    if (!BeginCull()) return;
    // Slots are counted, not distinct materials: two slots holding the same material count as 2,
    // and empty slots count too.
    CountPass(requireSingleMatetrial, requireMultiMatetrial,
              [](engine::Component& c) { return static_cast<int>(SlotsOf(c).size()); });
    // An empty slot matches an empty entry.
    ExceptExpectOf(exceptMaterials, expectMaterials,
                   [](engine::Component& c, const std::shared_ptr<engine::Material>& m) {
                       for (const auto& slot : SlotsOf(c))
                           if (slot == m) return true;
                       return false;
                   });
    ExceptExpectOf(exceptTextures, expectTextures,
                   [&](engine::Component& c, const std::shared_ptr<engine::Texture2D>& t) {
                       return AnyMaterial(c, [&](const engine::Material& m) {
                           // The comparison covers the one property named by texturePropertyName
                           // and is by pointer, not by texture name.
                           return m.GetTexture(texturePropertyName) == t;
                       });
                   });
    ExceptExpectOf(exceptShaders, expectShaders, [](engine::Component& c, const std::string& shader) {
        // Shader names must be equal in full, including case.
        return AnyMaterial(c, [&](const engine::Material& m) { return m.shader == shader; });
    });
}

void SelectorRendererCondition::Describe(engine::TypeBuilder<SelectorRendererCondition>& t) {
    t.Base<SelectorCondition>();
    t.Field("requireSingleMatetrial", &SelectorRendererCondition::requireSingleMatetrial);
    t.Field("requireMultiMatetrial", &SelectorRendererCondition::requireMultiMatetrial);
    t.Field("exceptMaterials", &SelectorRendererCondition::exceptMaterials);
    t.Field("expectMaterials", &SelectorRendererCondition::expectMaterials);
    t.Field("exceptTextures", &SelectorRendererCondition::exceptTextures);
    t.Field("expectTextures", &SelectorRendererCondition::expectTextures);
    t.Field("texturePropertyName", &SelectorRendererCondition::texturePropertyName);
    t.Field("exceptShaders", &SelectorRendererCondition::exceptShaders);
    t.Field("expectShaders", &SelectorRendererCondition::expectShaders);
}
