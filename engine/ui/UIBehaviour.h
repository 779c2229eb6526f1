#pragma once
// Base of the UI components. It is a Script, so game classes that extend a widget keep Update,
// Start, delayed calls and routines. Subclasses that override Awake, OnEnable or OnDisable call
// the base version: that is where the widgets register with the UI systems.
#include "engine/core/Script.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Script {
public:
    // The object's RectTransform; null while the object still has a plain Transform.
    RectTransform* rectTransform() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    // The object's rect changed size (its own anchors or size, or its parent's rect).
    virtual void OnRectTransformDimensionsChange() {}

    void Awake() override;

    static void Describe(TypeBuilder<UIBehaviour>& t);

private:
    mutable Transform* cachedTransform_ = nullptr;
    mutable RectTransform* cachedRect_ = nullptr;
};

}  // namespace engine
