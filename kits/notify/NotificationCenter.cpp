/*
 * Keeps a list of shared registrations for each notification name and turns a post into method
 * calls. A post copies the list of its name, walks the copy and hands live, active observers to
 * Deliver, which finds the method through the observer's type info and calls it. Removing an
 * observer erases its registration from the stored list and also sets a flag in it, which is how a
 * running post learns of the removal. Registrations whose component is gone are cleared when an
 * observer is added to that name, or after a post that met one.
 */
#include "kits/notify/NotificationCenter.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace kits {

NotificationCenter::NotificationCenter(engine::World&) {}

NotificationCenter& NotificationCenter::DefaultCenter() {
    return engine::World::Current().GetSystem<NotificationCenter>();
}

void NotificationCenter::AddObserver(engine::Component* observer, std::string_view name) {
    if (!observer || name.empty()) {
        engine::LogError("NotificationCenter: an observer needs a component and a notification name");
        return;
    }
    // The lookup creates an empty list the first time a name is used.
    RegistrationList& list = observers_[std::string(name)];
    // Without this, a name that is often observed but seldom posted would collect registrations of
    // components that are gone.
    DropDead(list);
    // A repeated registration returns here and keeps its first place in the call order.
    for (auto& r : list)
        if (r->observer.get() == observer) return;
    // The registration is shared so that a post's snapshot and the stored list see the same
    // removed flag.
    list.push_back(std::make_shared<Registration>(Registration{observer, false}));
}

void NotificationCenter::RemoveObserver(engine::Component* observer, std::string_view name) {
    auto it = observers_.find(std::string(name));
    if (it == observers_.end()) return;
    // A null observer matches the registrations whose component is gone, so it clears those.
    std::erase_if(it->second, [observer](const std::shared_ptr<Registration>& r) {
        if (r->observer.get() != observer) return false;
        r->removed = true;  // a post running now must skip it
        return true;
    });
}

void NotificationCenter::RemoveObserver(engine::Component* observer) {
    // The inner call erases from the lists but never from the map, so this iteration over the map
    // stays valid.
    for (auto& [name, list] : observers_) RemoveObserver(observer, name);
}

void NotificationCenter::PostNotification(engine::Component* sender, std::string_view name, engine::MethodArg data) {
    PostNotification(Notification{sender, std::string(name), std::move(data)});
}

void NotificationCenter::PostNotification(const Notification& notification) {
    if (notification.name.empty()) {
        engine::LogError("NotificationCenter: a notification needs a name");
        return;
    }
    auto it = observers_.find(notification.name);
    if (it == observers_.end()) return;
    // A snapshot: the observers may change the registrations while they are called.
    RegistrationList snapshot = it->second;
    bool sawDead = false;
    for (auto& registration : snapshot) {
        // Tested on each turn, since an observer called earlier in this loop may have removed this
        // one.
        if (registration->removed) continue;
        engine::Component* observer = registration->observer.get();
        if (!observer) {
            sawDead = true;
            continue;
        }
        // An inactive observer misses this post but stays registered for later ones.
        if (!observer->gameObject()->activeInHierarchy()) continue;
        Deliver(*observer, notification);
    }
    if (sawDead) {
        // The list may have been replaced by an observer's call; look it up again.
        auto again = observers_.find(notification.name);
        if (again != observers_.end()) DropDead(again->second);
    }
}

// Inactive observers count; dead ones are passed over but not erased, as the method is const.
size_t NotificationCenter::ObserverCount(std::string_view name) const {
    auto it = observers_.find(std::string(name));
    if (it == observers_.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(),
                                             [](const std::shared_ptr<Registration>& r) { return bool(r->observer); }));
}

// Looks the method up anew on every post, so a missing one is warned about each time and the
// registration stays.
void NotificationCenter::Deliver(engine::Component& observer, const Notification& notification) {
    const engine::TypeInfo* type = observer.GetTypeInfo();
    const engine::TypeInfo* owner = nullptr;
    const engine::MethodInfo* method = type ? type->FindMethod(notification.name, &owner) : nullptr;
    if (!method || !owner || !owner->fromComponent) {
        std::string typeName = type ? type->name : engine::ReadableTypeName(typeid(observer));
        engine::LogWarning("NotificationCenter: " + typeName + " observes \"" + notification.name +
                               "\" but has no method of that name",
                           &observer);
        return;
    }
    try {
        // The method is called through an untyped pointer, so the component is first converted by
        // the type that FindMethod reported as the owner, which need not be the observer's own
        // type.
        void* self = owner->fromComponent(&observer);
        if (method->takesArg)
            method->call(self, engine::MethodArg(notification));
        else
            method->call(self, {});
    } catch (const std::exception& e) {
        // Exceptions end here so that the loop in PostNotification goes on to the remaining
        // observers.
        engine::LogError("NotificationCenter: " + notification.name + " failed: " + e.what(), &observer);
    } catch (...) {
        engine::LogError("NotificationCenter: " + notification.name + " failed", &observer);
    }
}

void NotificationCenter::DropDead(RegistrationList& list) {
    std::erase_if(list, [](const std::shared_ptr<Registration>& r) { return !r->observer; });
}

}  // namespace kits
