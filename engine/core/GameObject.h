#pragma once
// A game object: name, tag, layer, active flag, a Transform and an ordered list of components.
// Objects are owned by the World; game code holds Ref<GameObject> across frames.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectLayer.h"
#include "engine/core/Transform.h"

namespace engine {

struct Scene;

class GameObject final : public Object {
public:
    // Creates an active, empty object at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    ObjectLayer layer = 0;

    std::string GetName() const override { return name; }
    Transform* transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool IsPendingDestroy() const { return pendingDestroy_; }

    // Components. AddComponent runs Awake and OnEnable at once when the object is active.
    // Adding a Transform subclass (RectTransform) replaces the object's transform, keeping its
    // pose, parent and children.
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Transform, T>)
            ReplaceTransform(std::move(component));
        else
            Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::string_view typeName);  // by registered type name; null if unknown
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return transform_;
        } else {
            for (auto& c : components_)
                if (auto* t = ComponentCast<T>(c.get())) return t;
            return nullptr;
        }
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    Component* GetComponent(std::string_view typeName) const;  // by type name, bases included
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    size_t componentCount() const { return components_.size(); }
    Component* componentAt(size_t i) const { return components_[i].get(); }

    // Calls by name on every component that has the method (object active only).
    bool SendMessage(std::string_view method, const MethodArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    bool SendMessageUpwards(std::string_view method, const MethodArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);
    bool BroadcastMessage(std::string_view method, const MethodArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Finders over the current world.
    static GameObject* Find(std::string_view nameOrPath);  // active objects only
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void RemoveComponent(Component* component);  // frees it; lifecycle already ran
    int CallOnSelf(std::string_view method, const MethodArg& arg);

    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool tearingDown_ = false;
    size_t slot_ = 0;  // index in the world's object table
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(includeInactive, out);
    return out;
}

template <class T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    for (Transform* child : transform_->children())
        child->gameObject()->CollectInChildren<T>(includeInactive, out);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (t->gameObject()->activeInHierarchy())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
