/*
 * Makes live copies of templates, objects and components. Each path first builds or copies the
 * whole tree, then names, parents and places it, and activates it last, so scripts wake in an
 * object that is already where it belongs. The public overloads only choose the arguments;
 * FromTemplate does the work for templates, and FromObject does it for live objects, with
 * activation left to its callers. Results are held in a Ref across activation, because a script
 * may destroy the new object as it wakes.
 */
#include "engine/serialize/Instantiate.h"

#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/ObjectBuilder.h"
#include "engine/serialize/ObjectCloner.h"

namespace engine {
namespace {

// An empty optional of this type means that the caller gave no placement.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Null without a parent; with one, the new tree is made in the parent's scene.
Scene* SceneFor(Transform* parent) { return parent ? parent->gameObject()->scene() : nullptr; }

GameObject* FromTemplate(const std::shared_ptr<Template>& source, Transform* parent, bool worldPositionStays,
                         const std::optional<Pose>& pose) {
    if (!source) {
        LogError("Instantiate: the template is null");
        return nullptr;
    }
    ObjectBuilder builder(World::Current());
    GameObject* root = builder.Build(source, SceneFor(parent));
    if (!root) {
        LogError("Instantiate: " + source->label() + " has no object to build");
        return nullptr;
    }
    Ref<GameObject> handle(root);
    root->name += "(Clone)";
    if (parent) root->transform()->SetParent(parent, worldPositionStays);
    // The pose goes on after parenting so that SetParent cannot shift it. Set first, a pose of x =
    // 2 would be kept as an offset under a parent at x = 10, and the root would end up at 12.
    if (pose) root->transform()->SetPositionAndRotation(pose->position, pose->rotation);
    builder.Activate();
    return handle.get();  // its own Awake may have destroyed it
}

// Copies and places the tree; the caller activates it once it has what it needs from the cloner.
GameObject* FromObject(ObjectCloner& cloner, GameObject* original, Transform* parent, bool worldPositionStays,
                       const std::optional<Pose>& pose) {
    if (!original) {
        LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    Transform* from = original->transform();
    GameObject* root = cloner.Copy(original, SceneFor(parent));
    if (!root) return nullptr;
    root->name += "(Clone)";
    Transform* t = root->transform();
    // Must run before SetParent, which can then keep this placement. An original at x = 1 under a
    // parent at x = 10 gives a parentless clone at 11. With a parent and worldPositionStays false
    // the step is skipped, and the copy keeps its offset relative to the new parent.
    if (!parent || worldPositionStays) t->SetPositionAndRotation(from->position(), from->rotation());
    if (parent) t->SetParent(parent, worldPositionStays);
    if (pose) t->SetPositionAndRotation(pose->position, pose->rotation);
    return root;
}

// Takes the same cloner that made the copy, since that one activates it. root is null when the
// copy failed, and null is then returned.
GameObject* Finish(ObjectCloner& cloner, GameObject* root) {
    Ref<GameObject> handle(root);
    cloner.Activate();
    return handle.get();
}

Component* CopyOfComponent(Component* original, Transform* parent, bool worldPositionStays,
                           const std::optional<Pose>& pose) {
    if (!original) {
        LogError("Instantiate: the component to copy is null");
        return nullptr;
    }
    ObjectCloner cloner(World::Current());
    GameObject* root = FromObject(cloner, original->gameObject(), parent, worldPositionStays, pose);
    // The whole object is cloned, and the cloner then tells which new component matches the
    // original. This is looked up before activation and held in a Ref, so a copy destroyed while
    // waking comes back as null.
    Ref<Component> copy(dynamic_cast<Component*>(cloner.CopyOf(original)));
    if (!root) return nullptr;
    // The cloned object is still activated and stays in the scene; only the returned component is
    // null.
    if (!copy) LogError("Instantiate: " + ReadableTypeName(typeid(*original)) + " could not be copied", original);
    cloner.Activate();
    return copy.get();
}

}  // namespace

GameObject* Instantiate(const std::shared_ptr<Template>& source, Transform* parent, bool worldPositionStays) {
    return FromTemplate(source, parent, worldPositionStays, std::nullopt);
}

GameObject* Instantiate(const std::shared_ptr<Template>& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    // worldPositionStays can be false here because the pose overwrites whatever placement
    // parenting leaves.
    return FromTemplate(source, parent, false, Pose{position, rotation});
}

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    ObjectCloner cloner(World::Current());
    return Finish(cloner, FromObject(cloner, original, parent, worldPositionStays, std::nullopt));
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    ObjectCloner cloner(World::Current());
    return Finish(cloner, FromObject(cloner, original, parent, false, Pose{position, rotation}));
}

GameObject* InstantiatePath(std::string_view templatePath, Transform* parent) {
    RegisterSerializeTypes();
    std::shared_ptr<Template> source = Resources::Load<Template>(templatePath);
    if (!source) {
        LogError("InstantiatePath: no template at '" + std::string(templatePath) + "'");
        return nullptr;
    }
    return Instantiate(source, parent);
}

namespace detail {

Component* InstantiateComponent(Component* original, Transform* parent, bool worldPositionStays) {
    return CopyOfComponent(original, parent, worldPositionStays, std::nullopt);
}

Component* InstantiateComponent(Component* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return CopyOfComponent(original, parent, false, Pose{position, rotation});
}

}  // namespace detail
}  // namespace engine
