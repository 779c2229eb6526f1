#pragma once
// Hierarchy test shared with the helper library.
#include "engine/core/Transform.h"

class ExtensionMethod {
public:
    // Whether child is root itself or lies below it; false for a missing child.
    static bool HasChildNode(const engine::Transform* root, const engine::Transform* child);
};
