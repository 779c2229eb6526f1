#pragma once
// Helpers for recurring scene-object chores: drop destroyed entries, sort by name, components by
// type name, layer tests, object paths, layers down a tree, safe destroy, digit grouping.
#include <algorithm>
#include <locale>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ExtensityMethod {
public:
    // Removes missing and destroyed entries in place, keeping the order of the rest.
    template <class T>
    static void ClearNullItem(std::vector<engine::Ref<T>>& list) {
        std::erase_if(list, [](const engine::Ref<T>& item) { return !item; });
    }

    // By name in the current locale's collation, ascending or (decrease) descending. Destroyed
    // entries sort as if unnamed.
    template <class T>
    static void SortByName(std::vector<engine::Ref<T>>& list, bool decrease) {
        const auto& collate = std::use_facet<std::collate<char>>(std::locale());
        auto nameOf = [](const engine::Ref<T>& item) { return item ? item->GetName() : std::string(); };
        std::sort(list.begin(), list.end(), [&](const engine::Ref<T>& a, const engine::Ref<T>& b) {
            std::string x = nameOf(a), y = nameOf(b);
            int order = collate.compare(x.data(), x.data() + x.size(), y.data(), y.data() + y.size());
            return decrease ? order > 0 : order < 0;
        });
    }

    // Depth first, the root's own object first: on each object the first component whose
    // registered type name is typeName. Inactive subtrees only with includeInactive.
    static std::vector<engine::Component*> GetComponentsInChildren(engine::GameObject* root, std::string_view typeName,
                                                                   bool includeInactive);
    static engine::Component* GetComponentInChildren(engine::GameObject* root, std::string_view typeName,
                                                     bool includeInactive);

    // Whether the bit of the object's layer is set in the mask (bit 31 included).
    static bool IsInLayerMask(const engine::GameObject* object, int mask);
    // Destroyed at the end of the frame; a missing object is an error line.
    static void DestroyObject(engine::Object* object);
    // Names from the root down joined by "/", the root's own name only with containRoot.
    static std::string GetPath(const engine::Transform* transform, bool containRoot);
    static void SetGameObjectLayer(engine::GameObject* object, int layer, bool includeChild);
    // Puts separator between groups of count characters left of the last "." (a leading sign is
    // not a digit). A count of 0 or less leaves the text as it is.
    static std::string ToSeparatedNumber(std::string_view text, int count, std::string_view separator);

private:
    static void Collect(engine::GameObject* object, std::string_view typeName, bool includeInactive, bool firstOnly,
                        std::vector<engine::Component*>& out);
};
