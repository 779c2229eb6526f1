#pragma once
// Components carry behaviour on game objects. The engine calls the lifecycle hooks; Behaviours can
// be switched on and off.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeIds.h"
#include "engine/reflect/MethodArg.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct TypeInfo;
template <class T>
class TypeBuilder;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    std::string GetName() const override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The registered type of this component, or null when its class was never registered.
    const TypeInfo* GetTypeInfo() const;
    // The id of this component's dynamic type (learnt once; not during construction).
    int typeId() const {
        if (typeId_ < 0) typeId_ = TypeIds::Of(typeid(*this));
        return typeId_;
    }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    bool SendMessage(std::string_view method, const MethodArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    // Lifecycle hooks every component may use (engine components register with their systems here).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether the component counts as enabled (Behaviours can be switched off; others always are).
    virtual bool IsEnabledSelf() const { return true; }
    bool isActiveAndEnabled() const { return enabledCalled_; }
    bool IsPendingDestroy() const { return pendingDestroy_; }

    static void Describe(TypeBuilder<Component>& t);

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool pendingDestroy_ = false;
    mutable int typeId_ = -1;
};

// dynamic_cast for components, answered from the type-id table after the first ask per pair of
// types, so it is cheap enough for per-frame paths.
template <class T>
T* ComponentCast(Component* c) {
    using U = std::remove_cv_t<T>;
    if (!c) return nullptr;
    if constexpr (std::is_same_v<U, Component>) {
        return c;
    } else {
        const int concrete = c->typeId();
        const int wanted = TypeIds::Of<U>();
        std::ptrdiff_t relation = TypeIds::Relation(concrete, wanted);
        if (relation == TypeIds::kUnknown) {
            U* part = dynamic_cast<U*>(c);
            relation = part ? reinterpret_cast<char*>(part) - reinterpret_cast<char*>(c) : TypeIds::kNotA;
            TypeIds::Remember(concrete, wanted, relation);
        }
        if (relation == TypeIds::kNotA) return nullptr;
        if constexpr (std::is_base_of_v<Component, U>)
            return static_cast<U*>(c);
        else
            return reinterpret_cast<U*>(reinterpret_cast<char*>(c) + relation);
    }
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsEnabledSelf() const override { return enabled_; }

    static void Describe(TypeBuilder<Behaviour>& t);

private:
    bool enabled_ = true;
};

}  // namespace engine
