#pragma once
// A filter of the selector on the same object. Each kind removes the results that fail its tests;
// removed results are only dropped from the list, never destroyed.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "tools/selection/SceneObjectSelector.h"

class SelectorCondition : public engine::Script {
public:
    engine::Ref<SceneObjectSelector> targetSelector;

    void Awake() override;
    // The tool object's reset: finds the selector; kinds of one component type also set its type.
    virtual void Reset();
    void CullResultWithResearch();
    virtual void CullResult() {}

    // Drops missing entries, then every entry that occurs again later: the last occurrence stays.
    template <class T>
    static void CullDuplicateItems(std::vector<engine::Ref<T>>& list) {
        std::vector<engine::Ref<T>> kept;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            bool later = std::any_of(list.begin() + static_cast<long>(i) + 1, list.end(),
                                     [&](const engine::Ref<T>& r) { return r.get() == list[i].get(); });
            if (!later) kept.push_back(list[i]);
        }
        list = std::move(kept);
    }

    static void Describe(engine::TypeBuilder<SelectorCondition>& t);

protected:
    // The common frame of every kind: no selector, nothing; missing results dropped first.
    bool BeginCull();
    // One pass that keeps the results for which `keep` answers true.
    void Pass(const std::function<bool(engine::Component&)>& keep);
    // Except words: one pass per word removing matches; expect words: one pass keeping any match.
    void ExceptExpect(const std::vector<std::string>& except, const std::vector<std::string>& expect,
                      const std::function<bool(engine::Component&, const std::string&)>& matches,
                      bool skipEmpty);
    // The same for lists of engine objects (sprites, meshes, materials ...), compared as given.
    template <class T, class Match>
    void ExceptExpectOf(const std::vector<T>& except, const std::vector<T>& expect, Match matches) {
        for (const T& entry : except) Pass([&](engine::Component& c) { return !matches(c, entry); });
        if (expect.empty()) return;
        Pass([&](engine::Component& c) {
            for (const T& entry : expect)
                if (matches(c, entry)) return true;
            return false;
        });
    }
    // Keeps results by a count: with only `single` set, those of at most 1; with only `multi`,
    // those of more than 1; with both or neither, no test.
    void CountPass(bool single, bool multi, const std::function<int(engine::Component&)>& count);
    void SetSelectorType(const std::string& typeName);
};
