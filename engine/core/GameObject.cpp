/*
 * Owns an object's components and offers three services on top of them: switching the object on
 * and off, calling methods by name, and searching the current world. Components enter through
 * Attach, which links them to the object before the world hears of them, while a new Transform
 * takes over the old one's place instead. Activation changes are handed to the world, which works
 * on the whole tree. Message calls collect their receivers as Refs first, because a called method
 * may destroy objects or change the hierarchy.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/ComponentCensus.h"
#include "engine/core/MoveWatch.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {
// Relaxed order is enough, since readers only compare the count with an earlier one and no other
// data is published through it. RemoveComponent does not lower it.
std::atomic<unsigned long long> attachedComponents{0};
}  // namespace

unsigned long long ComponentsAttached() { return attachedComponents.load(std::memory_order_relaxed); }

GameObject* GameObject::Create(std::string name) { return World::Current().CreateGameObject(std::move(name)); }

GameObject::~GameObject() = default;

Scene* GameObject::scene() const { return scene_; }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    bool parentActive = !transform_->parent() || transform_->parent()->gameObject()->activeInHierarchy();
    bool nowActive = active && parentActive;
    // Under an inactive parent, SetActive(true) stores the flag and stops here: nowActive is false
    // and so is activeInHierarchy_. The world is called only when the effective state changes.
    if (nowActive == activeInHierarchy_) return;
    World& world = World::Current();
    if (nowActive)
        world.ActivateTree(this);
    else
        world.DeactivateTree(this, true);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->typeId();  // learnt now, while the component is surely whole
    // The vector may move its owning pointers when it grows, but the component itself stays put,
    // so `raw` remains valid.
    components_.push_back(std::move(component));
    attachedComponents.fetch_add(1, std::memory_order_relaxed);
    // The first Transform attached becomes the object's transform; AddComponent sends later ones
    // to ReplaceTransform.
    if (auto* t = ComponentCast<Transform>(raw); t && !transform_) transform_ = t;
    // Comes last, when the component is already owned, counted and reachable through its object.
    World::Current().OnComponentAttached(raw);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    auto component = TypeRegistry::Global().CreateComponent(typeName);
    if (!component) {
        LogError("AddComponent: no component type named '" + std::string(typeName) + "'", this);
        return nullptr;
    }
    Component* raw = component.get();
    if (auto* t = ComponentCast<Transform>(raw)) {
        // Ownership passes from the Component pointer to a Transform pointer. `raw` still points
        // to the same component, so it can be returned below.
        component.release();
        ReplaceTransform(std::unique_ptr<Transform>(t));
    } else {
        Attach(std::move(component));
    }
    return raw;
}

// Swaps in a new transform without disturbing the hierarchy: it keeps the local pose, the
// children, and the old one's position in the parent's child list. The object must already have a
// transform.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    Transform* t = replacement.get();
    t->gameObject_ = this;
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    for (Transform* c : t->children_) c->parent_ = t;
    if (t->parent_)
        std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t);
    // The lifecycle flags are carried over, because the replacement does not pass through
    // OnComponentAttached.
    t->awoken_ = old->awoken_;
    t->enabledCalled_ = old->enabledCalled_;
    if (MoveWatch* watch = old->moveWatch_) {  // the renderers watching go on hearing moves
        // Read before the watch is dropped and written after the new one is set, so the count
        // carries over unchanged.
        const int watchers = old->moveWatchers_;
        old->DropWatch();
        t->Watch(*watch);
        t->moveWatchers_ = watchers;
    }
    for (auto& c : components_)
        if (c.get() == old) c = std::move(replacement);
    transform_ = t;
    t->MarkDirty();
    for (Transform* c : t->children_) c->MarkDirty();
}

// Finds by registered name, base types included, and returns the first match in list order. An
// unknown name gives null, just like no match, and unregistered components are passed over.
Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::Global().Find(typeName);
    if (!wanted) return nullptr;
    for (auto& c : components_) {
        const TypeInfo* type = c->GetTypeInfo();
        if (type && type->IsA(*wanted)) return c.get();
    }
    return nullptr;
}

void GameObject::RemoveComponent(Component* component) {
    // Erasing the owning pointer destroys the component at once; no lifecycle hook is called from
    // here.
    std::erase_if(components_, [component](auto& c) { return c.get() == component; });
}

// Returns how many components had the method. Those destroyed by an earlier receiver are skipped,
// and those added during the calls are not reached.
int GameObject::CallOnSelf(std::string_view method, const MethodArg& arg) {
    int receivers = 0;
    // Snapshot: a receiver may add or remove components.
    std::vector<Ref<Component>> targets;
    targets.reserve(components_.size());
    for (auto& c : components_) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c) continue;
        const TypeInfo* type = c->GetTypeInfo();
        if (!type) continue;
        const TypeInfo* owner = nullptr;
        const MethodInfo* m = type->FindMethod(method, &owner);
        if (!m) continue;
        ++receivers;
        m->call(owner->fromComponent(c), arg);
    }
    return receivers;
}

namespace {
void ReportNoReceiver(std::string_view method, const GameObject* object) {
    LogError("SendMessage " + std::string(method) + " has no receiver!", object);
}
}  // namespace

bool GameObject::SendMessage(std::string_view method, const MethodArg& arg, SendMessageOptions options) {
    // An inactive object counts as having no receivers, so RequireReceiver logs an error even if a
    // component has the method.
    int receivers = activeInHierarchy_ ? CallOnSelf(method, arg) : 0;
    if (receivers == 0 && options == SendMessageOptions::RequireReceiver) ReportNoReceiver(method, this);
    return receivers > 0;
}

bool GameObject::SendMessageUpwards(std::string_view method, const MethodArg& arg, SendMessageOptions options) {
    int receivers = 0;
    std::vector<Ref<GameObject>> chain;
    // The chain up to the root is fixed before the first call, so a receiver that changes parents
    // does not alter who is told. Inactive objects are skipped at delivery, but the climb goes on
    // past them.
    for (Transform* t = transform_; t; t = t->parent()) chain.emplace_back(t->gameObject());
    for (auto& ref : chain)
        if (ref && ref->activeInHierarchy_) receivers += ref->CallOnSelf(method, arg);
    if (receivers == 0 && options == SendMessageOptions::RequireReceiver) ReportNoReceiver(method, this);
    return receivers > 0;
}

bool GameObject::BroadcastMessage(std::string_view method, const MethodArg& arg, SendMessageOptions options) {
    std::vector<Ref<GameObject>> subtree;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Skipping here leaves out the object's whole subtree, as its children are never pushed.
        if (!g->activeInHierarchy_) continue;
        subtree.emplace_back(g);
        auto& kids = g->transform_->children();
        // Pushed in reverse so that the first child is popped first. With children A and B, and A1
        // under A, the order is this, A, A1, B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    int receivers = 0;
    // Activity is checked again, because an earlier receiver may have switched off or destroyed an
    // object on the list.
    for (auto& ref : subtree)
        if (ref && ref->activeInHierarchy_) receivers += ref->CallOnSelf(method, arg);
    if (receivers == 0 && options == SendMessageOptions::RequireReceiver) ReportNoReceiver(method, this);
    return receivers > 0;
}

namespace {
// Takes the path without its leading slash. For "yard/shed/door" it looks for a root named "yard"
// and asks its transform for "shed/door". If one root of that name lacks the rest, later ones are
// still tried.
GameObject* FindByPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    GameObject* found = nullptr;
    World::Current().ForEachObject([&](GameObject* g) {
        // The callback cannot stop the walk, so testing `found` is what keeps the first match.
        if (found || g->transform()->parent() || g->name != first) return;
        if (slash == std::string_view::npos) {
            if (g->activeInHierarchy()) found = g;
            return;
        }
        Transform* t = g->transform()->Find(path.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
    });
    return found;
}
}  // namespace

// A leading slash anchors the search at a root, an inner slash matches a trailing piece of the
// hierarchy, and a bare name matches at any depth. Only active objects are returned, and null
// means no match.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.front() == '/') return FindByPath(nameOrPath.substr(1));
    if (nameOrPath.find('/') != std::string_view::npos) {
        // "a/b" matches an active object named b whose parent is named a.
        size_t slash = nameOrPath.rfind('/');
        std::string_view leaf = nameOrPath.substr(slash + 1);
        std::string_view parents = nameOrPath.substr(0, slash);
        GameObject* found = nullptr;
        World::Current().ForEachObject([&](GameObject* g) {
            if (found || !g->activeInHierarchy() || g->name != leaf) return;
            Transform* t = g->transform();
            std::string_view rest = parents;
            // Compares parents from the nearest upwards: for "yard/shed/door" the leaf is "door",
            // then "shed" and "yard" are checked in turn. "yard" itself may have parents.
            while (!rest.empty() && t->parent()) {
                size_t s = rest.rfind('/');
                std::string_view seg = s == std::string_view::npos ? rest : rest.substr(s + 1);
                t = t->parent();
                if (t->gameObject()->name != seg) return;
                rest = s == std::string_view::npos ? std::string_view() : rest.substr(0, s);
            }
            // Names left over mean the object ran out of parents too early, so it does not match.
            if (rest.empty()) found = g;
        });
        return found;
    }
    GameObject* found = nullptr;
    World::Current().ForEachObject([&](GameObject* g) {
        if (!found && g->activeInHierarchy() && g->name == nameOrPath) found = g;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Current().ForEachObject([&](GameObject* g) {
        if (!found && g->activeInHierarchy() && g->tag == tag) found = g;
    });
    return found;
}

// Returns the matches in the world's visiting order, inactive objects left out; the list is empty
// when there are none.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Current().ForEachObject([&](GameObject* g) {
        if (g->activeInHierarchy() && g->tag == tag) out.push_back(g);
    });
    return out;
}

}  // namespace engine
