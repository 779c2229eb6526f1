#pragma once
// Name-addressed broadcasts between components that do not know each other: an observer registers
// for a name, and a post of that name calls the observer's method of the same name (looked up in
// the reflection table) with the Notification, or with nothing when the method takes no argument.
// Observers whose component is gone are dropped; observers may add or remove registrations while a
// post runs. One centre per world, so observers never outlive the world they live in.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/notify/Notification.h"

namespace engine {
class World;
}

namespace kits {

class NotificationCenter {
public:
    explicit NotificationCenter(engine::World& world);

    // The centre of the current world.
    static NotificationCenter& DefaultCenter();

    // Registering the same observer twice for a name keeps one registration.
    void AddObserver(engine::Component* observer, std::string_view name);
    void RemoveObserver(engine::Component* observer, std::string_view name);
    // Every registration of the observer.
    void RemoveObserver(engine::Component* observer);

    // Calls the named method on every live observer of the name whose object is active, in the
    // order they registered. Observers added during the post wait for the next one; observers
    // removed during it are not called.
    void PostNotification(engine::Component* sender, std::string_view name, engine::MethodArg data = {});
    void PostNotification(const Notification& notification);

    // Live registrations for a name.
    size_t ObserverCount(std::string_view name) const;

private:
    struct Registration {
        engine::Ref<engine::Component> observer;
        bool removed = false;
    };
    using RegistrationList = std::vector<std::shared_ptr<Registration>>;

    static void Deliver(engine::Component& observer, const Notification& notification);
    void DropDead(RegistrationList& list);

    std::unordered_map<std::string, RegistrationList> observers_;
};

}  // namespace kits
