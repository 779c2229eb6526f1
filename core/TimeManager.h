#pragma once
// The one authority over the game's time scale. Callers state the scale they want; objects may
// hold freeze locks, and while any lock is held the engine runs at 0 whatever was wanted. Every
// frame the manager puts back a scale changed behind its back and drops locks whose objects are
// gone. One manager per run, on its own object kept across scene loads; duplicates remove
// themselves.
#include <mutex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class TimeManager : public engine::Script {
public:
    // 0 while any lock is held, else the wanted scale.
    static float scale();
    // The wanted scale; applied to the engine at once when no lock is held.
    static void SetScale(float value);
    static bool IsTimeFreeze();

    // An object holds at most one lock; a missing object is refused with a log line.
    static void FreezeTime(engine::GameObject* item);
    // Does nothing while no manager exists.
    static void UnFreezeTime(engine::GameObject* item);

    // The manager, found in the scenes or made on first use.
    static TimeManager* Instance() { return GetInstance(); }
    static TimeManager* GetInstance();
    // The manager when one is alive; never makes one.
    static TimeManager* UnSafeInstance() { return instance.get(); }

    int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
    bool WillBeDestroyed() const { return willDestroy; }

    void Awake() override;
    virtual void Init();
    void Update() override;

    float preTimeScale = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> lockTimeFreezeItems;
    bool initialised = false;
    bool willDestroy = false;
    static inline bool dontDestroyOnLoad = true;

    static void Describe(engine::TypeBuilder<TimeManager>& t);

private:
    static inline engine::Ref<TimeManager> instance;
    static inline std::mutex instanceLock;
};
