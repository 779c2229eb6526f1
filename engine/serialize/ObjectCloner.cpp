/*
 * Copies an object tree in two steps inside one construction scope: CopyTree makes the objects and
 * components and records each original with its copy, then CopyFields copies field values through
 * those records. The order matters because a reference is switched to its copy by looking it up in
 * copies_, which must be complete first. Activate, or the destructor, then ends the scope.
 */
#include "engine/serialize/ObjectCloner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ObjectCloner::ObjectCloner(World& world) : world_(world) {}

ObjectCloner::~ObjectCloner() {
    if (open_) Activate();
}

GameObject* ObjectCloner::Copy(GameObject* original, Scene* scene) {
    // One cloner makes one copy: a call while the scope is open or the first root still exists
    // gives null, as copies_ and pairs_ are not cleared.
    if (!original || open_ || root_) return nullptr;
    world_.BeginConstruction();
    open_ = true;
    GameObject* root = CopyTree(original, nullptr, scene);
    root_ = root;
    for (const Pair& pair : pairs_) CopyFields(pair);
    return root;
}

Object* ObjectCloner::CopyOf(const Object* original) const {
    auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
}

void ObjectCloner::Activate() {
    if (!open_) return;
    open_ = false;
    world_.EndConstruction(root_.get());
}

GameObject* ObjectCloner::CopyTree(GameObject* source, GameObject* parentCopy, Scene* scene) {
    GameObject* g = world_.CreateGameObject(source->name, scene);
    g->tag = source->tag;
    g->layer = source->layer;
    if (parentCopy) g->transform()->SetParent(parentCopy->transform(), false);
    g->SetActive(source->activeSelf());
    copies_[source] = g;

    Transform* sourceTransform = source->transform();
    const TypeInfo* transformType = sourceTransform->GetTypeInfo();
    if (!transformType) {
        LogWarning("Instantiate: the transform type of " + source->name + " is not registered; the copy gets a plain Transform",
                   source);
    } else if (transformType->type != typeid(Transform) && transformType->create) {
        g->AddComponent(transformType->name);  // replaces the plain transform, keeping its place
    }
    // Fetched only now, since AddComponent above may have replaced the transform the object was
    // created with.
    Transform* t = g->transform();
    t->SetLocalPosition(sourceTransform->localPosition());
    t->SetLocalRotation(sourceTransform->localRotation());
    t->SetLocalScale(sourceTransform->localScale());
    copies_[sourceTransform] = t;
    if (transformType) pairs_.push_back({sourceTransform, t, transformType});

    for (size_t i = 0; i < source->componentCount(); ++i) {
        Component* c = source->componentAt(i);
        if (c == sourceTransform) continue;
        const TypeInfo* type = c->GetTypeInfo();
        if (!type || !type->create) {
            LogWarning("Instantiate: " + ReadableTypeName(typeid(*c)) + " on " + source->name +
                           (type ? " can't be created" : " is not a registered type") + "; left out of the copy",
                       source);
            continue;
        }
        Component* copy = g->AddComponent(type->name);
        if (!copy) continue;
        copies_[c] = copy;
        pairs_.push_back({c, copy, type});
    }

    // A copy of the list, in case a component constructor reparents something mid-copy.
    std::vector<Ref<GameObject>> children;
    for (Transform* child : sourceTransform->children()) children.emplace_back(child->gameObject());
    for (auto& child : children)
        if (child) CopyTree(child.get(), g, scene);
    return g;
}

void ObjectCloner::CopyFields(const Pair& pair) {
    CloneContext ctx;
    // An object outside the copied tree is not in copies_ and is given back unchanged, so the copy
    // shares that reference with the original.
    ctx.remap = [this](Object* o) -> Object* {
        auto it = copies_.find(o);
        return it == copies_.end() ? o : it->second;
    };
    // Base classes first, so a derived setter sees the base state already copied.
    std::vector<const TypeInfo*> chain;
    // Inserting at the front turns the walk from derived to base around: C, then B, then A is
    // stored as A, B, C.
    for (const TypeInfo* t = pair.type; t; t = t->base) chain.insert(chain.begin(), t);
    for (const TypeInfo* t : chain) {
        // Each type's fields work on that type's own part of the component, so both pointers are
        // taken anew for every step of the chain.
        void* dst = t->fromComponent(pair.copy);
        const void* src = t->fromComponent(pair.source);
        for (const FieldInfo& f : t->fields) f.copy(dst, src, ctx);
    }
}

}  // namespace engine
