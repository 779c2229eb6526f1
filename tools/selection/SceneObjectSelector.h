#pragma once
// Collects components of one type under chosen roots; conditions on the same object narrow the
// list so a batch tool acts on exactly what remains.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Math.h"

class SceneObjectSelector : public engine::Script {
public:
    // The asset kinds of an asset search, in the order the search numbers them.
    enum class AssetType {
        all = 0,
        Scene,
        Model,
        Template,
        Script,
        AudioMixer,
        AudioClip,
        Mesh,
        Material,
        Shader,
        Texture,
        Sprite,
        Font,
        UISkin,
        AnimationClip,
        AnimatorController,
        PhysicsMaterial
    };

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

    // Asset-search filter texts for editor scripts: "t:object" for all kinds, else "t:<kind>".
    static std::string GetFilterStr(AssetType type);
    // By a type's full name (the part after its first "."): a kind's name, the script and
    // scene-object types mapped to their kinds, any other name as it is; all end in a blank.
    static std::string GetFilterStr(std::string_view typeFullName);
    // Meshes, sprites and animation clips live inside other assets.
    static bool IsSubAssetType(AssetType type);
    // False, with a warning, for a name that is no asset kind.
    static bool IsSubAssetType(std::string_view typeFullName);
    static engine::Vector3 CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min);
    static engine::Vector3 CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max);
    // Walks currentRoot up until targetChild lies below it (or is it); null when none holds it.
    static engine::Transform* GetRootParent(engine::Transform* currentRoot,
                                            const engine::Transform* targetChild);
    // True when the target or one of its ancestors is in the list.
    static bool IsParentContain(const std::vector<engine::Ref<engine::Transform>>& list,
                                const engine::Transform* target);
    // Re-parents current under targetParent, keeping its world placement.
    static void SetParent(engine::Transform* current, engine::Transform* targetParent);

    static void Describe(engine::TypeBuilder<SceneObjectSelector>& t);
};
