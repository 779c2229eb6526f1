#pragma once
// Copies a live object tree: names, tags, layers, active flags, local poses and every registered
// component with its registered fields. References into the copied tree are pointed at the
// copies; references outside it are kept. Like the builder, the copy waits for Activate() before
// any Awake/OnEnable runs, so Awake sees its fields and its children.
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Object;
class World;
struct Scene;
struct TypeInfo;

class ObjectCloner {
public:
    explicit ObjectCloner(World& world);
    ~ObjectCloner();  // activates the copy if Activate was not called
    ObjectCloner(const ObjectCloner&) = delete;
    ObjectCloner& operator=(const ObjectCloner&) = delete;

    // A copy of `original` and its children as a new root of `scene` (the active scene when null),
    // with the original's local pose. Call once per cloner.
    GameObject* Copy(GameObject* original, Scene* scene = nullptr);
    // The copy of an object or component of the original tree; null for anything outside it.
    Object* CopyOf(const Object* original) const;

    void Activate();

private:
    struct Pair {
        Component* source;
        Component* copy;
        const TypeInfo* type;
    };
    GameObject* CopyTree(GameObject* source, GameObject* parentCopy, Scene* scene);
    void CopyFields(const Pair& pair);

    World& world_;
    std::unordered_map<const Object*, Object*> copies_;
    std::vector<Pair> pairs_;
    Ref<GameObject> root_;
    bool open_ = false;
};

}  // namespace engine
