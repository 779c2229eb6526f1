/*
 * Turns template JSON into live objects in two passes. The first walks the tree and creates
 * objects, poses and components, queuing each component's JSON in pending_; the second reads those
 * queued fields, resolving "@" references against roots_ and scopes_. BuildObject and
 * BuildInstance call each other when a template includes another, and the entries an including
 * file queues come after the template's own, so its values win. Build and BuildScene open one
 * construction scope that stays open until Activate, which closes it root by root.
 */
#include "engine/serialize/ObjectBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LayerNames.h"
#include "engine/serialize/Template.h"

namespace engine {
namespace {

// With an empty base the key stands alone, so no path starts with a dot: "" and "name" give
// "name", "children[1]" and "name" give "children[1].name".
std::string Join(const std::string& base, std::string_view key) {
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}

std::string Indexed(const std::string& base, std::string_view list, size_t i) {
    return Join(base, std::string(list) + "[" + std::to_string(i) + "]");
}

bool IsObjectKey(std::string_view key) {
    for (const char* k : {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"})
        if (key == k) return true;
    return false;
}

}  // namespace

ObjectBuilder::ObjectBuilder(World& world) : world_(world) { RegisterSerializeTypes(); }

ObjectBuilder::~ObjectBuilder() {
    if (open_) Activate();
}

// The returned reference is held as a raw pointer in Where while nested templates add more
// sources. That works because a deque's push_back leaves references to its elements valid; a
// vector's might not.
const ObjectBuilder::Source& ObjectBuilder::AddSource(const std::shared_ptr<Template>& t) {
    sources_.push_back({t, t->label()});
    return sources_.back();
}

GameObject* ObjectBuilder::Build(const std::shared_ptr<Template>& source, Scene* scene) {
    if (!source) return nullptr;
    if (!open_) {
        world_.BeginConstruction();
        open_ = true;
    }
    const Source& src = AddSource(source);
    chain_.assign(1, source->path);
    GameObject* root = BuildObject(source->root, nullptr, scene, Where{&src, "", kNewScope}, 0);
    // Must come before the fields are read, since "@/Root/child" references search roots_.
    if (root) roots_.emplace_back(root);
    for (auto& p : pending_) ApplyFields(p);
    pending_.clear();
    return root;
}

std::vector<GameObject*> ObjectBuilder::BuildScene(const std::shared_ptr<Template>& source, Scene& scene) {
    std::vector<GameObject*> built;
    if (!source) return built;
    if (!open_) {
        world_.BeginConstruction();
        open_ = true;
    }
    const Source& src = AddSource(source);
    const Json& file = source->root;
    auto objects = file.find("objects");
    for (auto it = file.begin(); it != file.end(); ++it)
        if (it.key() != "objects") ErrorAt(Where{&src, "", kNewScope}, it.key(), "unknown key in a scene file");
    // A missing or null list is an empty scene, not an error; Activate still closes the scope.
    if (objects == file.end() || objects->is_null()) return built;
    if (!objects->is_array()) {
        ErrorAt(Where{&src, "", kNewScope}, "objects", "expected a list of objects");
        return built;
    }
    for (size_t i = 0; i < objects->size(); ++i) {
        chain_.assign(1, source->path);
        GameObject* root = BuildObject((*objects)[i], nullptr, &scene, Where{&src, Indexed("", "objects", i), kNewScope}, 0);
        if (!root) continue;
        built.push_back(root);
        roots_.emplace_back(root);
    }
    // Fields last: a reference may name another root of the scene ("@/Root/child").
    for (auto& p : pending_) ApplyFields(p);
    pending_.clear();
    return built;
}

void ObjectBuilder::Activate() {
    if (!open_) return;
    // Cleared first, so a nested or later call, or the destructor, does not end the scope twice.
    open_ = false;
    // One scope was opened for every root; each root is then activated in its own short scope.
    for (size_t i = 0; i < roots_.size(); ++i) {
        // The scope from Build serves root 0 and each later root opens its own: three roots give
        // one begin there, two here, and three ends below.
        if (i > 0) world_.BeginConstruction();
        world_.EndConstruction(roots_[i].get());
    }
    if (roots_.empty()) world_.EndConstruction(nullptr);
}

// `where` is taken by value because its scope may be replaced here, and the children then inherit
// the new one.
GameObject* ObjectBuilder::BuildObject(const Json& j, Transform* parent, Scene* scene, Where where, int depth) {
    if (!j.is_object()) {
        ErrorAt(where, "", "expected an object, found " + j.dump());
        return nullptr;
    }
    if (j.contains("template")) return BuildInstance(j, parent, scene, std::move(where), depth);

    std::string name = "GameObject";
    if (auto it = j.find("name"); it != j.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            ErrorAt(where, "name", "expected a text, found " + it->dump());
    }
    GameObject* g = world_.CreateGameObject(std::move(name), scene);
    if (parent) g->transform()->SetParent(parent, false);
    // A template's root starts a scope, and its index is taken before the push: with two scopes
    // stored it gets 2. Objects below it arrive with that index already set.
    if (where.scope == kNewScope) {
        where.scope = scopes_.size();
        scopes_.emplace_back(g);
    }
    ApplyObjectKeys(*g, j, where, false);
    if (auto it = j.find("components"); it != j.end()) BuildComponents(*g, *it, where, false);
    if (auto it = j.find("children"); it != j.end()) BuildChildren(*g, *it, scene, where, depth);
    return g;
}

GameObject* ObjectBuilder::BuildInstance(const Json& j, Transform* parent, Scene* scene, Where where, int depth) {
    const Json& ref = j["template"];
    if (!ref.is_string() || ref.get_ref<const std::string&>().empty()) {
        ErrorAt(where, "template", "expected a template path, found " + ref.dump());
        return nullptr;
    }
    const std::string& path = ref.get_ref<const std::string&>();
    // Depth counts template inclusions, not child levels, as BuildChildren passes it on unchanged.
    // At depth 15 the check is 16 > 16 and the template is built; at depth 16 it is 17 > 16 and
    // the branch stops.
    if (depth + 1 > kMaxNesting) {
        // chain_ serves only the wording here; a loop is cut off by the depth limit, not by this
        // search.
        bool loops = std::find(chain_.begin(), chain_.end(), path) != chain_.end();
        ErrorAt(where, "template",
                "templates nested deeper than " + std::to_string(kMaxNesting) + " levels" +
                    (loops ? " (" + path + " includes itself)" : std::string()) + "; stopped here");
        return nullptr;
    }
    std::shared_ptr<Template> nested = Resources::Load<Template>(path);
    if (!nested) {
        ErrorAt(where, "template", "no template at " + path);
        return nullptr;
    }
    const Source& src = AddSource(nested);
    chain_.push_back(path);
    // kNewScope makes the template's "@paths" start at its own root, wherever it is included. That
    // root may itself be a "template" entry, which comes back here one level deeper.
    GameObject* g = BuildObject(nested->root, parent, scene, Where{&src, "", kNewScope}, depth + 1);
    chain_.pop_back();
    if (!g) return nullptr;

    // What the including file says about the instance overrides the template; its references
    // start from the including file's root.
    if (where.scope == kNewScope) {
        where.scope = scopes_.size();
        scopes_.emplace_back(g);
    }
    if (auto it = j.find("name"); it != j.end()) {
        if (it->is_string())
            g->name = it->get<std::string>();
        else
            ErrorAt(where, "name", "expected a text, found " + it->dump());
    }
    ApplyObjectKeys(*g, j, where, true);
    // These entries are queued behind the template's own: a field read as 1 from the template and
    // 2 from here ends as 2.
    if (auto it = j.find("components"); it != j.end()) BuildComponents(*g, *it, where, true);
    if (auto it = j.find("children"); it != j.end()) BuildChildren(*g, *it, scene, where, depth);
    return g;
}

void ObjectBuilder::ApplyObjectKeys(GameObject& g, const Json& j, const Where& where, bool instance) {
    const std::string label = where.source->label;
    ReadContext ctx;
    auto at = [&](std::string_view key) { ctx.path = label + ": " + Join(where.path, key); };
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        at(key);
        if (key == "tag") {
            Codec<std::string>::Read(g.tag, value, ctx);
        } else if (key == "layer") {
            if (value.is_string()) {
                int layer = LayerNames::NameToLayer(value.get_ref<const std::string&>());
                if (layer < 0) ctx.Error("no layer named " + value.dump() + "; using Default");
                g.layer = std::max(layer, 0);
            } else {
                int layer = 0;
                // If the value can't be read, the layer is left as it was; a readable number out
                // of range, such as 40, is logged and becomes 0.
                if (Codec<int>::Read(layer, value, ctx)) {
                    if (layer < 0 || layer >= LayerNames::kCount) {
                        ctx.Error("layer " + value.dump() + " is outside 0-31; using Default");
                        layer = 0;
                    }
                    g.layer = layer;
                }
            }
        } else if (key == "active") {
            bool active = true;
            if (Codec<bool>::Read(active, value, ctx)) g.SetActive(active);
        } else if (key == "position") {
            // A value that fails to read leaves the position as it was, so an instance keeps its
            // template's.
            Vector3 p = g.transform()->localPosition();
            if (Codec<Vector3>::Read(p, value, ctx)) g.transform()->SetLocalPosition(p);
        } else if (key == "rotation") {
            Quaternion q = g.transform()->localRotation();
            if (Codec<Quaternion>::Read(q, value, ctx)) g.transform()->SetLocalRotation(q);
        } else if (key == "scale") {
            Vector3 s = g.transform()->localScale();
            if (Codec<Vector3>::Read(s, value, ctx)) g.transform()->SetLocalScale(s);
        } else if (!IsObjectKey(key) && !(instance && key == "template")) {
            // name, components and children don't get here, as the callers handle them; "template"
            // passes only on an instance.
            ctx.Error("unknown key");
        }
    }
}

// overrideFirst is set for instances: an entry then goes to a component of that type the object
// already has, if there is one, so two entries of one type write to the same component.
void ObjectBuilder::BuildComponents(GameObject& g, const Json& list, const Where& where, bool overrideFirst) {
    if (!list.is_array()) {
        ErrorAt(where, "components", "expected a list of components");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& cj = list[i];
        Where here{where.source, Indexed(where.path, "components", i), where.scope};
        auto typeKey = cj.is_object() ? cj.find("type") : cj.end();
        if (!cj.is_object() || typeKey == cj.end() || !typeKey->is_string()) {
            ErrorAt(here, "", "a component needs a \"type\"");
            continue;
        }
        const std::string& typeName = typeKey->get_ref<const std::string&>();
        const TypeInfo* type = TypeRegistry::Global().Find(typeName);
        if (!type || !type->isComponent) {
            ErrorAt(here, "type", type ? typeName + " is not a component type" : "unknown component type " + typeName);
            continue;
        }
        const TypeInfo* transformType = TypeRegistry::Global().Find<Transform>();
        Component* c = nullptr;
        // An object already has its transform, so a Transform entry sets fields on that one. For a
        // derived type the lookup may find none, and AddComponent is used.
        if (overrideFirst || (transformType && type->IsA(*transformType))) c = g.GetComponent(typeName);
        if (!c) {
            if (!type->create) {
                ErrorAt(here, "type", typeName + " can't be created (abstract, or not default-constructible)");
                continue;
            }
            c = g.AddComponent(typeName);
        }
        if (!c) continue;
        // The raw JSON pointer stays valid because sources_ keeps the template alive.
        pending_.push_back({Ref<Component>(c), type, &cj, std::move(here)});
    }
}

// Children keep the file's scope, so their "@paths" also start at the template root, not at the
// child.
void ObjectBuilder::BuildChildren(GameObject& g, const Json& list, Scene* scene, const Where& where, int depth) {
    if (!list.is_array()) {
        ErrorAt(where, "children", "expected a list of objects");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i)
        BuildObject(list[i], g.transform(), scene, Where{where.source, Indexed(where.path, "children", i), where.scope},
                    depth);
}

void ObjectBuilder::ApplyFields(PendingFields& p) {
    Component* c = p.component.get();
    if (!c) return;
    const TypeInfo* type = c->GetTypeInfo();
    if (!type) type = p.type;
    ReadContext ctx;
    size_t scope = p.where.scope;
    ctx.resolve = [this, scope](std::string_view ref, ResolvedRef& out) { return Resolve(scope, ref, out); };
    for (auto it = p.json->begin(); it != p.json->end(); ++it) {
        if (it.key() == "type") continue;
        ctx.path = p.where.source->label + ": " + Join(p.where.path, it.key());
        const TypeInfo* owner = nullptr;
        // owner receives the type that declares the field, possibly a base class; the reader below
        // needs a pointer to that part of the component.
        const FieldInfo* field = type->FindField(it.key(), &owner);
        if (!field) {
            ctx.Error("unknown field of " + type->name);
            continue;
        }
        field->read(owner->fromComponent(c), it.value(), ctx);
    }
}

// Accepts "@path#Type". "@/Car/Door#Hinge" loses its "@", splits at "#" into "/Car/Door" and
// "Hinge", then picks the root named "Car", finds "Door" under it and asks that object for a
// Hinge. "@" alone means the scope's own object. Text without a leading "@" gives false at once.
bool ObjectBuilder::Resolve(size_t scope, std::string_view ref, ResolvedRef& out) const {
    if (ref.empty() || ref.front() != '@') return false;
    ref.remove_prefix(1);
    std::string_view typeName;
    if (size_t hash = ref.find('#'); hash != std::string_view::npos) {
        typeName = ref.substr(hash + 1);
        ref = ref.substr(0, hash);
    }
    GameObject* object = nullptr;
    if (!ref.empty() && ref.front() == '/') {
        // From the roots built together (a scene's objects): "@/Root/child".
        ref.remove_prefix(1);
        size_t slash = ref.find('/');
        std::string_view first = ref.substr(0, slash);
        for (auto& root : roots_) {
            if (!root || root->name != first) continue;
            if (slash == std::string_view::npos) {
                object = root.get();
            } else if (Transform* t = root->transform()->Find(ref.substr(slash + 1))) {
                object = t->gameObject();
            }
            // Roots may share a name, so the search goes on until one of them has the path; the
            // earliest match wins.
            if (object) break;
        }
    } else if (scope < scopes_.size() && scopes_[scope]) {
        GameObject* base = scopes_[scope].get();
        if (ref.empty()) {
            object = base;
        } else if (Transform* t = base->transform()->Find(ref)) {
            object = t->gameObject();
        }
    }
    if (!object) return false;
    out.object = object;
    if (!typeName.empty()) {
        out.component = object->GetComponent(typeName);
        // A missing component fails the whole reference, even though out.object is already set.
        if (!out.component) return false;
    }
    return true;
}

void ObjectBuilder::ErrorAt(const Where& where, std::string_view key, std::string_view what) const {
    std::string path = key.empty() ? where.path : Join(where.path, key);
    LogError(where.source->label + ": " + (path.empty() ? std::string("(root)") : path) + ": " + std::string(what));
}

}  // namespace engine
