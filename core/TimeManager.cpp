/*
 * Keeps the wanted scale apart from the list of freeze locks and derives the engine's scale from
 * the two. Taking or dropping a lock only edits the list; Update carries the result to the engine
 * when it next runs. SetScale writes to the engine directly, but only while the list is empty. The
 * static calls reach the manager through GetInstance, which may create it, except for
 * UnFreezeTime.
 */
#include "core/TimeManager.h"

#include <algorithm>

#include "core/helpers/FloatText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

float TimeManager::scale() {
    TimeManager* manager = GetInstance();
    // Answers from the manager's own state, so it is 0 right after FreezeTime even if the engine's
    // scale has not followed yet.
    return manager->lockTimeFreezeItems.empty() ? manager->preTimeScale : 0.0f;
}

void TimeManager::SetScale(float value) {
    TimeManager* manager = GetInstance();
    manager->preTimeScale = value;
    // Under a lock the value is just remembered: SetScale(2) leaves the engine at 0, and Update
    // applies 2 once the list is empty.
    if (manager->lockTimeFreezeItems.empty() && engine::Time::timeScale != value) engine::Time::timeScale = value;
}

// A wanted scale of 0.001 or less counts as frozen too, even with no lock held.
bool TimeManager::IsTimeFreeze() { return scale() <= 0.001f; }

void TimeManager::FreezeTime(engine::GameObject* item) {
    if (!item) {
        engine::LogError("TimeManager: a freeze lock needs an object");
        return;
    }
    auto& locks = GetInstance()->lockTimeFreezeItems;
    // Locks are not counted per object: two calls with the same object leave one entry, and a
    // single UnFreezeTime removes it.
    if (std::find(locks.begin(), locks.end(), engine::Ref<engine::GameObject>(item)) == locks.end())
        locks.emplace_back(item);
}

void TimeManager::UnFreezeTime(engine::GameObject* item) {
    // Uses the accessor that never creates, so a late release, for instance during teardown, does
    // not bring a new manager to life.
    TimeManager* manager = UnSafeInstance();
    if (!manager || !item) return;
    std::erase_if(manager->lockTimeFreezeItems,
                  [item](const engine::Ref<engine::GameObject>& lock) { return lock.get() == item; });
}

TimeManager* TimeManager::GetInstance() {
    if (instance) return instance.get();
    // The mutex stays held through AddComponent below and is not recursive, so code run from Awake
    // must not call GetInstance before instance is set.
    std::lock_guard<std::mutex> guard(instanceLock);
    std::vector<TimeManager*> found = engine::FindObjectsOfType<TimeManager>();
    // A manager marked for destruction can still turn up in the search, and must not be chosen
    // again.
    std::erase_if(found, [](TimeManager* m) { return m->willDestroy; });
    if (!found.empty()) {
        instance = found.front();
        for (size_t i = 1; i < found.size(); ++i) {
            found[i]->willDestroy = true;
            engine::Destroy(found[i]->gameObject());
        }
        return instance.get();
    }
    engine::GameObject* object = engine::GameObject::Create("TimeManager");
    TimeManager* made = object->AddComponent<TimeManager>();  // registers itself in Awake
    instance = made;
    // Does nothing if Awake has already run Init, thanks to the initialised flag.
    made->Init();
    return made;
}

void TimeManager::Awake() {
    if (instance && instance.get() != this) {
        willDestroy = true;
        engine::Destroy(gameObject());
        return;
    }
    if (!instance) {
        instance = this;
        Init();
    }
    // The root is the object to keep, since the manager may sit below another object.
    if (dontDestroyOnLoad) engine::DontDestroyOnLoad(instance->transform()->root()->gameObject());
}

void TimeManager::Init() {
    // A second run would copy the engine's scale again, and during a freeze that would overwrite
    // the wanted scale with 0.
    if (initialised) return;
    initialised = true;
    preTimeScale = engine::Time::timeScale;
    gameObject()->name = "TimeManager";
}

void TimeManager::Update() {
    if (willDestroy) return;
    if (lockTimeFreezeItems.empty()) {
        float wanted = preTimeScale;
        if (engine::Time::timeScale != wanted) {
            engine::Time::timeScale = wanted;
            engine::Log("Fix TimeSale :" + FloatText::Format(wanted));
        }
        return;
    }
    engine::Time::timeScale = 0.0f;
    // Pruning comes after the scale is set, so when the last lock's object is gone this frame
    // still runs at 0 and the next Update restores the wanted scale.
    std::erase_if(lockTimeFreezeItems, [](const engine::Ref<engine::GameObject>& lock) { return !lock; });
}

void TimeManager::Describe(engine::TypeBuilder<TimeManager>& t) {
    t.Base<engine::Script>();
    t.Field("preTimeScale", &TimeManager::preTimeScale);
}
