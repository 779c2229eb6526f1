/*
 * Climbs from child through its parents until it meets root or runs out of parents.
 */
#include "core/helpers/ExtensionMethod.h"

bool ExtensionMethod::HasChildNode(const engine::Transform* root, const engine::Transform* child) {
    if (!child || !root) return false;
    for (const engine::Transform* t = child; t; t = t->parent())
        if (t == root) return true;
    return false;
}
