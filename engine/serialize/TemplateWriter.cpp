/*
 * Writes live objects as the JSON that ObjectBuilder reads. TreeWriter walks the tree from the
 * root down; when a field writer needs text for a reference, context_.describe leads to Describe,
 * which turns the target into an "@" path measured from roots_. An object file uses paths from its
 * one root, a scene file paths that begin with a root's name. Floats are shortened last, over the
 * finished JSON.
 */
#include "engine/serialize/TemplateWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/LayerNames.h"

namespace engine {
namespace {

// The path of `object` below `top` ("a/b"), or false when it does not lie in top's subtree.
bool PathBelow(const GameObject& top, const GameObject& object, std::string& path) {
    // Names are gathered from the object upwards and then joined in reverse: "Handle", "Door"
    // becomes "Door/Handle". The top itself is not added, so its own path is empty.
    std::vector<const std::string*> names;
    const Transform* t = object.transform();
    while (t && t != top.transform()) {
        names.push_back(&t->gameObject()->name);
        t = t->parent();
    }
    // The walk ran past the last parent without meeting top.
    if (!t) return false;
    path.clear();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return true;
}

// Field writers hand floats over as doubles (0.1f arrives as 0.10000000149011612). A number that
// is exactly a float is written as the shortest text that reads back to that float, so edited
// files stay readable and load to the same values.
void ShortenFloats(Json& j) {
    if (j.is_number_float()) {
        double d = j.get<double>();
        float f = static_cast<float>(d);
        // 0.10000000149011612 equals its float and becomes 0.1, while a double such as 0.1 is not
        // exactly a float and stays as it is. Integers don't get this far.
        if (!std::isfinite(d) || static_cast<double>(f) != d) return;
        char text[32];
        // One byte is held back for the zero that strtod needs, as to_chars writes none.
        char* end = std::to_chars(text, text + sizeof text - 1, f).ptr;
        *end = 0;
        j = std::strtod(text, nullptr);
    } else if (j.is_structured()) {
        for (auto& item : j) ShortenFloats(item);
    }
}

class TreeWriter {
public:
    explicit TreeWriter(std::vector<const GameObject*> roots, bool scene) : roots_(std::move(roots)), scene_(scene) {
        // The callback holds `this`, so a TreeWriter must not be copied or moved after it is
        // built.
        context_.describe = [this](const Object* target) { return Describe(target); };
    }

    Json WriteTree(const GameObject& g) {
        Json out = Json::object();
        out["name"] = g.name;
        out["tag"] = g.tag;
        std::string layer = LayerNames::LayerToName(g.layer);
        // A layer without a name is written as its number; the builder reads either form.
        out["layer"] = layer.empty() ? Json(g.layer.value()) : Json(layer);
        out["active"] = g.activeSelf();
        WriteContext plain;
        const Transform* t = g.transform();
        out["position"] = Codec<Vector3>::Write(t->localPosition(), plain);
        out["rotation"] = Codec<Quaternion>::Write(t->localRotation(), plain);
        out["scale"] = Codec<Vector3>::Write(t->localScale(), plain);
        Json components = Json::array();
        for (size_t i = 0; i < g.componentCount(); ++i)
            if (Json c = WriteComponent(*g.componentAt(i)); !c.is_null()) components.push_back(std::move(c));
        if (!components.empty()) out["components"] = std::move(components);
        Json children = Json::array();
        for (const Transform* child : t->children()) children.push_back(WriteTree(*child->gameObject()));
        if (!children.empty()) out["children"] = std::move(children);
        return out;
    }

private:
    Json WriteComponent(Component& c) {
        const TypeInfo* type = c.GetTypeInfo();
        if (!type) return nullptr;
        const TypeInfo* transformType = TypeRegistry::Global().Find<Transform>();
        Json out = Json::object();
        out["type"] = type->name;
        std::vector<const TypeInfo*> chain;
        for (const TypeInfo* t = type; t; t = t->base) chain.insert(chain.begin(), t);
        // Base fields come first; if a derived type has a field of the same name, its value
        // replaces the base's under that key.
        for (const TypeInfo* t : chain) {
            // The pose is the object's own keys; a plain Transform has nothing else to say.
            if (t == transformType) continue;
            void* self = t->fromComponent ? t->fromComponent(&c) : nullptr;
            if (!self) continue;
            for (const FieldInfo& f : t->fields)
                if (f.write) out[f.name] = f.write(self, context_);
        }
        // Null tells WriteTree to leave the component out. A type derived from Transform goes on
        // and is written with its own fields.
        if (type == transformType) return nullptr;
        return out;
    }

    std::string Describe(const Object* target) const {
        const GameObject* object = dynamic_cast<const GameObject*>(target);
        const Component* component = dynamic_cast<const Component*>(target);
        if (component) object = component->gameObject();
        if (!object) return {};
        std::string path;
        for (const GameObject* root : roots_) {
            if (!PathBelow(*root, *object, path)) continue;
            std::string text = "@";
            if (scene_) text += "/" + root->name + (path.empty() ? "" : "/" + path);
            else text += path;
            // A transform is named by its object's path alone; another component adds its type, as
            // in "@Door#Hinge".
            if (component && component != object->transform()) {
                const TypeInfo* type = component->GetTypeInfo();
                if (!type) return {};
                text += "#" + type->name;
            }
            return text;
        }
        // The target lies under none of the roots, so there is no path to give.
        return {};
    }

    std::vector<const GameObject*> roots_;
    bool scene_;
    WriteContext context_;
};

}  // namespace

Json TemplateWriter::WriteObject(const GameObject& root) {
    TreeWriter writer({&root}, false);
    Json out = writer.WriteTree(root);
    ShortenFloats(out);
    return out;
}

Json TemplateWriter::WriteScene(const std::vector<GameObject*>& roots) {
    std::vector<const GameObject*> kept;
    for (GameObject* g : roots)
        if (g) kept.push_back(g);
    TreeWriter writer(kept, true);
    Json objects = Json::array();
    for (const GameObject* g : kept) objects.push_back(writer.WriteTree(*g));
    ShortenFloats(objects);
    return Json{{"objects", std::move(objects)}};
}

}  // namespace engine
