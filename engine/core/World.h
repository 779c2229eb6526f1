#pragma once
// The running engine: owns every game object and scene, runs the frame in the documented order
// (fixed steps, Update, delayed calls and routines, tweens, LateUpdate, rendering, end of frame,
// destroys, scene loads) and gives the subsystems hooks into it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Script.h"
#include "engine/core/Time.h"

namespace engine {

class TypeRegistry;

// Where a subsystem's work runs within the frame.
enum class FramePhase {
    FrameStart,    // input is read
    FixedStep,     // after the scripts' FixedUpdate: physics step and contact callbacks
    FixedEnd,      // routines waiting for the fixed step
    AfterUpdate,   // after Update and the delayed calls: step routines
    Animate,       // tweens
    Render,        // after LateUpdate
    EndOfFrame,    // routines waiting for the end of the frame
    AfterDestroy,  // pending scene loads
    Count
};

class World {
public:
    World();  // becomes the current world
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // Frame clock; a real clock unless replaced.
    void SetClock(std::unique_ptr<FrameClock> clock);
    FrameClock& clock() { return *clock_; }
    // Runs one frame, taking the time passed from the clock.
    void Step();
    bool quitRequested = false;

    // Hooks into the frame; smaller order runs first within a phase.
    int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
    void RemoveHook(int id);

    // Objects.
    GameObject* CreateGameObject(std::string name, Scene* scene = nullptr);
    void Destroy(Object* object, float delay = 0.0f);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    // Every object in creation order (pending destroys included).
    template <class F>
    void ForEachObject(F&& f) const {
        for (size_t i = 0; i < objects_.size(); ++i)
            if (objects_[i]) f(objects_[i].get());
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<Component*> FindObjectsOfType(std::string_view typeName, bool includeInactive = false) const;

    // While a construction scope is open (templates being built), new components wait for their
    // Awake/OnEnable until the scope's root is activated.
    void BeginConstruction();
    void EndConstruction(GameObject* root);
    bool constructing() const { return constructionDepth_ > 0; }

    // Scenes.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    Scene& activeScene() { return *activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    Scene& dontDestroyScene() { return *dontDestroy_; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* FindScene(std::string_view name);
    // Destroys every root of the scene at once and forgets it.
    void UnloadScene(Scene& scene);
    void MoveToScene(GameObject* root, Scene& scene);

    // Application events, sent to every active script.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Delayed calls by method name (used through Script::Invoke...).
    void AddInvoke(Script* target, std::string_view method, float delay, float period);
    void CancelInvokes(const Script* target, std::string_view method = {});
    bool HasInvoke(const Script* target, std::string_view method = {}) const;

    // Lifecycle entry points used by GameObject and Component.
    void ActivateTree(GameObject* object);
    void DeactivateTree(GameObject* object, bool hierarchyChange);
    void OnComponentAttached(Component* component);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component, bool objectDeactivated);

    // Observers of component destruction (routines, contacts, UI): called before it is freed.
    int AddDestroyListener(std::function<void(Component*)> fn);
    int AddDeactivateListener(std::function<void(Component*)> fn);  // its object left the hierarchy
    void RemoveListener(int id);

    double realtimeSinceStartup() const;
    double gameTime() const { return gameTime_; }

    size_t objectCount() const { return liveObjects_; }
    // Scripts visited in the Update pass (after the first frame, only those with an Update).
    size_t updatingScriptCount() const;

    // Bumped whenever a parent, an active state or a component list changes anywhere, so caches
    // built over the hierarchy (physics compounds, UI layout) know when to look again.
    unsigned hierarchyVersion() const { return hierarchyVersion_; }
    void BumpHierarchy() { ++hierarchyVersion_; }

    // Engine systems (routines, physics, tweens, scene loading ...) live with the world: made on
    // first use with the world as argument, destroyed after every object, newest first.
    template <class T>
    T& GetSystem() {
        if (T* found = FindSystem<T>()) return *found;
        auto instance = std::make_shared<T>(*this);
        T& ref = *instance;
        size_t slot = SystemSlot<T>();
        if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1, nullptr);
        systemBySlot_[slot] = instance.get();
        systems_.push_back({slot, std::move(instance)});
        return ref;
    }
    template <class T>
    T* FindSystem() {
        size_t slot = SystemSlot<T>();
        return slot < systemBySlot_.size() ? static_cast<T*>(systemBySlot_[slot]) : nullptr;
    }

private:
    struct Hook {
        int id;
        int order;
        std::function<void()> fn;
    };
    struct InvokeEntry {
        Ref<Script> target;
        std::string method;
        double due;
        float period;  // <0: once
        long long sequence;
        bool cancelled = false;
        bool armed = false;  // false until the pass after the one that added it
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    void RunHooks(FramePhase phase);
    void RunPendingStarts();
    template <class F>
    void RunPass(Script::Pass pass, F&& call);
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunInvokes();
    void RunPendingDestroys();
    void CompactUpdateList();
    void CompactObjects();
    void CollectActivated(GameObject* object, bool parentActive, std::vector<Ref<GameObject>>& out);
    void RunActivation(std::vector<Ref<GameObject>>& objects);
    void TearDownComponent(Component* component);
    void ListForUpdates(Script* script);
    void UnlistForUpdates(Script* script);
    void DestroyNow(Object* object);
    void DestroyGameObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void FreeTree(GameObject* object);
    void NotifyDestroyed(Component* component);

    // Each system class gets a slot the first time it is asked for, so finding one is an index.
    static size_t NextSystemSlot();
    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }
    struct System {
        size_t slot;
        std::shared_ptr<void> instance;
    };
    std::vector<System> systems_;  // in creation order
    std::vector<void*> systemBySlot_;
    std::unique_ptr<FrameClock> clock_;
    double startTime_ = 0;
    double gameTime_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double lastClock_ = 0;
    double fixedAccumulator_ = 0;
    std::vector<Hook> hooks_[static_cast<int>(FramePhase::Count)];
    int nextHookId_ = 1;

    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t liveObjects_ = 0;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* dontDestroy_ = nullptr;
    std::unique_ptr<Scene> dontDestroyOwned_;
    size_t objectHoles_ = 0;
    unsigned hierarchyVersion_ = 0;
    int nextSceneHandle_ = 1;

    struct PassList {
        std::vector<Script*> scripts;
        size_t holes = 0;
    };
    PassList passes_[Script::kPassCount];
    std::vector<unsigned char> idlePassesOfType_;  // by type id: passes a class was seen to skip
    int iterating_ = 0;
    std::vector<Script*> startQueue_;

    std::vector<InvokeEntry> invokes_;
    long long invokeSequence_ = 0;
    std::vector<PendingDestroy> pendingDestroys_;
    int constructionDepth_ = 0;

    std::vector<std::pair<int, std::function<void(Component*)>>> destroyListeners_;
    std::vector<std::pair<int, std::function<void(Component*)>>> deactivateListeners_;
    int nextListenerId_ = 1;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (auto& o : objects_) {
        if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
        if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
        for (size_t i = 0; i < o->componentCount(); ++i)  // no list per object
            if (T* t = ComponentCast<T>(o->componentAt(i))) out.push_back(t);
    }
    return out;
}

// Shorthands over the current world, so game code destroys and keeps objects without naming it.
inline void Destroy(Object* object, float delay = 0.0f) { World::Current().Destroy(object, delay); }
inline void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
