#pragma once
// Components carry behaviour on game objects. The engine calls the lifecycle hooks; Behaviours can
// be switched on and off.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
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
};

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
