/*
 * Supplies the steps that concrete conditions share for narrowing a selector's result list. A
 * typical CullResult calls BeginCull, then runs passes that each rewrite the same
 * targetSelector->results, so a later pass sees just what earlier ones left. Separate passes
 * therefore combine as "and", while the expect entries inside one pass combine as "or".
 */
#include "tools/selection/SelectorCondition.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

void SelectorCondition::Awake() {
    // A condition always works with a selector beside it.
    if (!GetComponent<SceneObjectSelector>()) gameObject()->AddComponent<SceneObjectSelector>();
    // A selector already assigned is kept, even one on another object. The lookup follows the add
    // so that it can find a new one.
    if (!targetSelector) targetSelector = GetComponent<SceneObjectSelector>();
}

void SelectorCondition::Reset() {
    targetSelector = GetComponent<SceneObjectSelector>();
}

void SelectorCondition::SetSelectorType(const std::string& typeName) {
    if (targetSelector) targetSelector->targetTypeName = typeName;
}

void SelectorCondition::CullResultWithResearch() {
    // The search has to come before the cull; CullResult alone narrows further whatever is left in
    // the list.
    if (targetSelector) targetSelector->SearchType();
    CullResult();
}

bool SelectorCondition::BeginCull() {
    if (!targetSelector) return false;
    auto& r = targetSelector->results;
    r.erase(std::remove_if(r.begin(), r.end(), [](const engine::Ref<engine::Component>& c) { return !c; }),
            r.end());
    return true;
}

void SelectorCondition::Pass(const std::function<bool(engine::Component&)>& keep) {
    if (!targetSelector) return;
    auto& r = targetSelector->results;
    std::vector<engine::Ref<engine::Component>> kept;
    // The callback runs while the list is being iterated, so it must not change results. Survivors
    // keep their order.
    for (auto& c : r)
        if (c && keep(*c)) kept.push_back(c);
    r = std::move(kept);
}

void SelectorCondition::ExceptExpect(
    const std::vector<std::string>& except, const std::vector<std::string>& expect,
    const std::function<bool(engine::Component&, const std::string&)>& matches, bool skipEmpty) {
    for (const std::string& word : except) {
        // A substring test finds an empty word in any text, so without this skip a blank except
        // entry would remove every result.
        if (skipEmpty && word.empty()) continue;
        Pass([&](engine::Component& c) { return !matches(c, word); });
    }
    if (expect.empty()) return;
    Pass([&](engine::Component& c) {
        for (const std::string& word : expect)
            if (matches(c, word)) return true;
        return false;
    });
}

void SelectorCondition::CountPass(bool single, bool multi,
                                  const std::function<int(engine::Component&)>& count) {
    // With counts 0, 1 and 3, single keeps 0 and 1, and multi keeps 3.
    if (single == multi) return;
    Pass([&](engine::Component& c) { return single ? count(c) <= 1 : count(c) > 1; });
}

void SelectorCondition::Describe(engine::TypeBuilder<SelectorCondition>& t) {
    t.Base<engine::Script>();
    t.Field("targetSelector", &SelectorCondition::targetSelector);
    t.Method("Reset", &SelectorCondition::Reset);
    t.Method("Cull Result With Research", &SelectorCondition::CullResultWithResearch);
    t.Method("Cull Result", &SelectorCondition::CullResult);
}
