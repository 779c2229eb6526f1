/*
 * Replaces materials in the renderers found by a selector component on the same object or one
 * assigned by hand. Awake makes sure a selector is there, and Replace walks its current results,
 * so the selection has to be filled before Replace is called.
 */
#include "tools/batch/MaterialReplace.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/AssetCodec.h"

void MaterialReplace::Awake() {
    // The swap always works on a renderer selection beside it.
    if (!GetComponent<SelectorRendererCondition>()) gameObject()->AddComponent<SelectorRendererCondition>();
    // A selector that is already assigned is kept; Reset, in contrast, overwrites it.
    if (!selector) selector = GetComponent<SelectorRendererCondition>();
}

void MaterialReplace::Reset() {
    selector = GetComponent<SelectorRendererCondition>();
}

void MaterialReplace::Replace() {
    if (!selector || !selector->targetSelector) return;
    // A pair without its replacement would leave the swap half done.
    if (newMaterials.size() < oldMaterials.size()) {
        // Extra new materials are harmless and ignored; the check runs before any renderer is
        // touched.
        engine::LogError("MaterialReplace: " + std::to_string(oldMaterials.size()) +
                             " old materials but only " + std::to_string(newMaterials.size()) + " new ones",
                         gameObject());
        return;
    }
    for (const auto& result : selector->targetSelector->results) {
        // Results that are null or not renderers are skipped.
        auto* renderer = dynamic_cast<engine::Renderer*>(result.get());
        if (!renderer) continue;
        auto slots = renderer->sharedMaterials;
        // Later pairs see what earlier ones wrote: with A to B followed by B to C, a slot holding
        // A ends up with C.
        for (size_t i = 0; i < oldMaterials.size(); ++i)
            for (auto& slot : slots)
                if (slot == oldMaterials[i]) slot = newMaterials[i];
        // The edited copy is written back once, after all pairs.
        renderer->sharedMaterials = std::move(slots);
    }
}

void MaterialReplace::Describe(engine::TypeBuilder<MaterialReplace>& t) {
    t.Base<engine::Script>();
    t.Field("selector", &MaterialReplace::selector);
    t.Field("oldMaterials", &MaterialReplace::oldMaterials);
    t.Field("newMaterials", &MaterialReplace::newMaterials);
    t.Method("Reset", &MaterialReplace::Reset);
    t.Method("Replace", &MaterialReplace::Replace);
}

void MultiplePrefabsManager::Describe(engine::TypeBuilder<MultiplePrefabsManager>& t) {
    t.Base<engine::Script>();
}
