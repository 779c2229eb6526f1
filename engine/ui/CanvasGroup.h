#pragma once
// Fades and gates a whole subtree of UI: alpha multiplies down the hierarchy, and a group that is
// not interactable or does not block raycasts switches that off for everything below it. A group
// with ignoreParentGroups stops the groups above it from applying.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public UIBehaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the enabled groups on the object and its ancestors add up to.
    static float InheritedAlpha(const GameObject* object);
    static bool InheritedInteractable(const GameObject* object);
    static bool InheritedBlocksRaycasts(const GameObject* object);

    // Widgets ask every frame; with no group enabled anywhere the answer needs no walk.
    static bool AnyEnabled() { return enabledCount_ > 0; }

    void OnEnable() override { ++enabledCount_; }
    void OnDisable() override { --enabledCount_; }

    static void Describe(TypeBuilder<CanvasGroup>& t);

private:
    static inline int enabledCount_ = 0;
};

}  // namespace engine
