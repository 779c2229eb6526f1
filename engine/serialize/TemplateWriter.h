#pragma once
// Writes live objects back in the template format the builder reads: the level tools load a
// template or scene, change it and store it again. Instances of other templates are written out
// in full (the live tree no longer knows which template an object came from). References inside
// the written tree become "@path#Type"; references that leave it are written as null.
#include <vector>

#include "engine/reflect/Json.h"

namespace engine {

class GameObject;

class TemplateWriter {
public:
    // One object and its subtree, as a template file's root object.
    static Json WriteObject(const GameObject& root);
    // Scene roots, as a scene file ({"objects": [...]}); references between roots read "@/Root/path".
    static Json WriteScene(const std::vector<GameObject*>& roots);
};

}  // namespace engine
