#pragma once
// Collects components of one type under chosen roots; conditions on the same object narrow the
// list so a batch tool acts on exactly what remains.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class SceneObjectSelector : public engine::Script {
public:
    std::string targetTypeName = "Transform";
    std::vector<engine::Ref<engine::Component>> results;
    bool includeInactive = true;
    std::vector<engine::Ref<engine::Transform>> roots;

    void SearchType();
    // The tool object's reset: its own transform becomes one more root.
    void Reset();

    // The index of the last ":" whose remainder reads as a 32-bit integer; -1 when none.
    static int indexOfCountId(std::string_view text);
    // Row:3 with five children becomes Row:5.
    static void RenameWithChildCount(engine::GameObject* object);
    // An odd index gives the last child, an even one the first; null without children.
    static engine::GameObject* FirstOrLastChildren(engine::Transform* root, int index);

    static void Describe(engine::TypeBuilder<SceneObjectSelector>& t);
};
