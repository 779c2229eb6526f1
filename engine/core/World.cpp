/*
 * Drives the frame and owns the lifetime of objects, components and scenes. Step reads the clock
 * once, runs starts, fixed steps, updates, delayed calls and hooks in a set order, and carries out
 * queued destroys near its end. Scripts and objects sit in vectors and remember their own slots;
 * removal leaves a null hole, so loops by index survive callbacks that add or remove things, and
 * the end of the frame closes the holes. Since a callback may destroy what it was called on, a Ref
 * is often taken before the call and tested after it.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>

#include "engine/RegisterEngineTypes.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/serialize/Template.h"

namespace engine {
namespace {
World* current = nullptr;
constexpr int kMaxCatchUpCalls = 100;  // a repeating call fires at most this often in one pass
}  // namespace

World::World() {
    // Set first, so whatever the calls below run can already reach this world through Current().
    current = this;
    Time::Reset();
    PrepareNewWorld();
    TagsAndLayers::Load();  // before any template names a layer
    clock_ = std::make_unique<RealClock>();
    // Both start at the same reading, so real time counts from 0 and the first frame measures only
    // the time since construction.
    startTime_ = lastClock_ = clock_->Now();
    activeScene_ = &CreateScene("Untitled");
    // Kept outside scenes_, so scenes() and FindScene do not list it and UnloadScene cannot pick
    // it as the next active scene.
    auto ddol = std::make_unique<Scene>();
    ddol->handle = nextSceneHandle_++;
    ddol->name = "DontDestroyOnLoad";
    dontDestroy_ = ddol.get();
    dontDestroyOwned_ = std::move(ddol);
}

World::~World() {
    // Tear everything down with the usual callbacks so components can let go of their systems.
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (auto& o : objects_)
            if (o && !o->transform()->parent()) roots.emplace_back(o.get());
        // Callbacks may create new objects during a pass, so the roots are gathered again up to
        // four times; whatever is still left is freed by the clear below without the usual
        // callbacks.
        if (roots.empty()) break;
        for (auto& r : roots)
            if (r) DestroyGameObjectNow(r.get());
    }
    objects_.clear();
    while (!systems_.empty()) {
        // Unfindable before it dies, as the ones made before it stay findable for its destructor.
        systemBySlot_[systems_.back().slot] = nullptr;
        auto last = std::move(systems_.back().instance);
        systems_.pop_back();
        last.reset();
    }
    // A world made after this one has already taken its place as current and must keep it.
    if (current == this) current = nullptr;
}

World& World::Current() { return *current; }

// The counter is shared by the whole process, so a system class has the same slot in every world;
// a world that lacks that system holds null there or has a shorter table.
size_t World::NextSystemSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}
World* World::TryCurrent() { return current; }

void World::SetClock(std::unique_ptr<FrameClock> clock) {
    // Carries the elapsed time over to the new clock, whose readings may start anywhere. With 5 s
    // elapsed and a new clock reading 100, startTime_ becomes 95, so real time goes on from 5 and
    // the next frame sees no jump.
    double elapsed = lastClock_ - startTime_;
    clock_ = std::move(clock);
    lastClock_ = clock_->Now();
    startTime_ = lastClock_ - elapsed;
}

double World::realtimeSinceStartup() const { return clock_->Now() - startTime_; }

int World::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    auto& list = hooks_[static_cast<int>(phase)];
    int id = nextHookId_++;
    // upper_bound puts a hook after those of equal order, so ties run in the order they were
    // added: a new 0 in {0, 0, 10} goes to index 2.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    list.insert(at, Hook{id, order, std::move(fn)});
    return id;
}

// Ids are unique across phases, so the caller need not say which phase the hook is in; an unknown
// id changes nothing.
void World::RemoveHook(int id) {
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h.id == id) h.fn = nullptr;  // erased after the phase; a hook may remove itself
}

void World::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    // The size is read again on each turn, because a hook may lengthen the list while it runs.
    for (size_t i = 0; i < list.size(); ++i) {
        auto fn = list[i].fn;  // a copy: the hook may add or remove hooks
        if (fn) fn();
    }
    std::erase_if(list, [](const Hook& h) { return !h.fn; });
}

void World::Step() {
    double now = clock_->Now();
    // A clock that runs backwards yields a frame of zero length, never a negative one.
    double raw = std::max(0.0, now - lastClock_);
    lastClock_ = now;

    Time::frameCount++;
    Time::unscaledDeltaTime = static_cast<float>(raw);
    unscaledTime_ += raw;
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    // The cap applies to game time only; unscaled time keeps the full gap. With maximumDeltaTime
    // 0.25 and timeScale 0.5, a stall of 2 s adds 2 s of unscaled time but 0.125 s of game time,
    // which also bounds the fixed steps that follow.
    double scaled = std::min(raw, static_cast<double>(Time::maximumDeltaTime)) * std::max(0.0f, Time::timeScale);
    float frameDelta = static_cast<float>(scaled);
    gameTime_ += scaled;

    RunHooks(FramePhase::FrameStart);
    RunPendingStarts();

    // Fixed steps catch up with game time; none run while the time scale is 0.
    fixedAccumulator_ += scaled;
    double step = Time::fixedDeltaTime;
    // The small tolerance lets a step run when rounding leaves the accumulator a hair short. With
    // a step of 0.02 and 0.05 gathered, two steps run and 0.01 stays for the next frame.
    while (step > 0 && fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        fixedTime_ += step;
        Time::fixedTime = static_cast<float>(fixedTime_);
        // Inside a fixed step, time and deltaTime report the fixed clock, so scripts read the same
        // fields in both kinds of update; the frame's values are put back after the loop.
        Time::time = static_cast<float>(fixedTime_);
        Time::deltaTime = Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        RunPendingStarts();
        RunFixedUpdates();
        RunHooks(FramePhase::FixedStep);
        RunHooks(FramePhase::FixedEnd);
        Time::inFixedTimeStep = false;
    }

    Time::time = static_cast<float>(gameTime_);
    Time::deltaTime = frameDelta;
    // Starts again here, for scripts enabled during the fixed steps, so they have started before
    // their first Update.
    RunPendingStarts();
    RunUpdates();
    RunInvokes();
    RunHooks(FramePhase::AfterUpdate);
    RunHooks(FramePhase::Animate);
    RunLateUpdates();
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
    RunPendingDestroys();
    RunHooks(FramePhase::AfterDestroy);
    // The second round takes what the AfterDestroy hooks queued, so it does not linger into the
    // next frame.
    RunPendingDestroys();
    // Compaction moves slots, so it waits until the frame's passes and destroys are done.
    CompactUpdateList();
    CompactObjects();
}

// ---- update lists ----

void World::ListForUpdates(Script* s) {
    if (s->listed_) return;
    s->listed_ = true;
    size_t type = static_cast<size_t>(s->typeId());
    // Takes over what earlier instances of the class showed, so a new one skips its empty passes
    // from the beginning.
    if (type < idlePassesOfType_.size()) s->idlePasses_ |= idlePassesOfType_[type];
    for (int p = 0; p < Script::kPassCount; ++p) {
        if (s->idlePasses_ & (1 << p)) continue;
        s->passSlots_[p] = static_cast<long>(passes_[p].scripts.size());
        passes_[p].scripts.push_back(s);
    }
    if (!s->started_ && s->startSlot_ < 0) {
        s->startSlot_ = static_cast<long>(startQueue_.size());
        startQueue_.push_back(s);
    }
}

// Nulls the script's entries instead of erasing them, because a pass or the start queue may be in
// the middle of its loop. A slot of -1 means not listed, which makes a second call harmless.
void World::UnlistForUpdates(Script* s) {
    s->listed_ = false;
    for (int p = 0; p < Script::kPassCount; ++p) {
        long& slot = s->passSlots_[p];
        if (slot < 0) continue;
        passes_[p].scripts[slot] = nullptr;
        slot = -1;
        ++passes_[p].holes;
    }
    if (s->startSlot_ >= 0) {
        startQueue_[s->startSlot_] = nullptr;
        s->startSlot_ = -1;
    }
}

void World::CompactUpdateList() {
    // Moving entries under a running pass would make it skip or repeat scripts.
    if (iterating_ > 0) return;
    for (int p = 0; p < Script::kPassCount; ++p) {
        PassList& list = passes_[p];
        if (list.holes == 0) continue;
        std::erase(list.scripts, nullptr);
        // Erasing shifts later scripts down, so their stored slots must follow: in {A, null, B}, B
        // goes from slot 2 to 1. A stale slot would make UnlistForUpdates null another script's
        // entry.
        for (size_t i = 0; i < list.scripts.size(); ++i) list.scripts[i]->passSlots_[p] = static_cast<long>(i);
        list.holes = 0;
    }
}

void World::RunPendingStarts() {
    // Scripts created inside a Start are queued behind it and start in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Script* s = startQueue_[i];
        if (!s) continue;
        // The entry and slot are cleared before Start runs, so a Start that disables or destroys
        // its own script does not touch the queue again.
        startQueue_[i] = nullptr;
        s->startSlot_ = -1;
        // A script dropped here because it is not enabled is queued again by ListForUpdates when
        // it is next enabled, as started_ is still false.
        if (s->started_ || !s->enabledCalled_ || s->pendingDestroy_ || s->gameObject()->pendingDestroy_) continue;
        // Set before the call, so disabling and enabling the script inside Start does not queue a
        // second one.
        s->started_ = true;
        s->Start();
    }
    startQueue_.clear();
}

template <class F>
void World::RunPass(Script::Pass pass, F&& call) {
    PassList& list = passes_[pass];
    const unsigned char bit = 1 << pass;
    ++iterating_;
    size_t n = list.scripts.size();  // scripts listed during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Script* s = list.scripts[i];
        if (!s || !s->HasStarted()) continue;
        call(s);
        // Only the base hook sets the bit, and it destroys nothing; a script destroyed by its own
        // hook has already been taken off the list.
        if (list.scripts[i] == s && (s->idlePasses_ & bit)) {
            size_t type = static_cast<size_t>(s->typeId());
            if (type >= idlePassesOfType_.size()) idlePassesOfType_.resize(type + 1, 0);
            idlePassesOfType_[type] |= bit;
            list.scripts[i] = nullptr;
            s->passSlots_[pass] = -1;
            ++list.holes;
        }
    }
    --iterating_;
}

size_t World::updatingScriptCount() const {
    const PassList& list = passes_[Script::kUpdatePass];
    return list.scripts.size() - list.holes;
}

void World::RunFixedUpdates() { RunPass(Script::kFixedPass, [](Script* s) { s->FixedUpdate(); }); }
void World::RunUpdates() { RunPass(Script::kUpdatePass, [](Script* s) { s->Update(); }); }
void World::RunLateUpdates() { RunPass(Script::kLatePass, [](Script* s) { s->LateUpdate(); }); }

// ---- objects and lifecycle ----

GameObject* World::CreateGameObject(std::string name, Scene* scene) {
    // The object is entered in objects_ and its scene's roots before it gets its Transform, so it
    // is already findable when the attach callbacks run.
    auto object = std::unique_ptr<GameObject>(new GameObject());
    GameObject* g = object.get();
    g->name = std::move(name);
    // Its index in objects_, which lets FreeTree clear the entry without a search.
    g->slot_ = objects_.size();
    g->scene_ = scene ? scene : activeScene_;
    g->scene_->roots.push_back(g);
    objects_.push_back(std::move(object));
    ++liveObjects_;
    g->Attach(std::make_unique<Transform>());
    return g;
}

void World::OnComponentAttached(Component* c) {
    BumpHierarchy();
    // On an inactive object or in an open construction scope the component stays unawoken, and
    // RunActivation wakes it later.
    if (constructionDepth_ > 0 || !c->gameObject_->activeInHierarchy_) return;
    Ref<Component> ref(c);
    c->awoken_ = true;
    c->Awake();
    if (ref) EnableComponent(c);
}

void World::EnableComponent(Component* c) {
    // OnEnable needs an awoken, self-enabled component on an active object; enabledCalled_ keeps
    // it from running twice without an OnDisable between.
    if (c->enabledCalled_ || !c->awoken_ || !c->IsEnabledSelf() || !c->gameObject_->activeInHierarchy_) return;
    c->enabledCalled_ = true;
    // Listed before OnEnable, so if OnEnable disables the script again, DisableComponent finds it
    // on the lists and takes it off.
    if (auto* s = ComponentCast<Script>(c)) ListForUpdates(s);
    c->OnEnable();
}

void World::DisableComponent(Component* c, bool objectDeactivated) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        if (auto* s = ComponentCast<Script>(c)) UnlistForUpdates(s);
        c->OnDisable();
    }
    // Listeners hear of the deactivation even for components that were never enabled, since they
    // may hold state for those too.
    if (objectDeactivated)
        for (size_t i = 0; i < deactivateListeners_.size(); ++i) deactivateListeners_[i].second(c);
}

// Marks the newly active objects and gathers them parent first, without running callbacks. A child
// that is switched off itself ends the walk along its branch.
void World::CollectActivated(GameObject* g, bool parentActive, std::vector<Ref<GameObject>>& out) {
    if (!parentActive || !g->activeSelf_) return;
    if (!g->activeInHierarchy_) {
        g->activeInHierarchy_ = true;
        out.emplace_back(g);
    }
    for (Transform* c : g->transform_->children()) CollectActivated(c->gameObject(), true, out);
}

// Runs Awake and then OnEnable on one component before going on to the next. It works on Ref
// copies because callbacks may add or remove components; one added meanwhile is not in the copy
// and is handled by OnComponentAttached.
void World::RunActivation(std::vector<Ref<GameObject>>& objects) {
    for (auto& ref : objects) {
        GameObject* g = ref.get();
        if (!g || !g->activeInHierarchy_) continue;
        std::vector<Ref<Component>> components;
        for (auto& c : g->components_) components.emplace_back(c.get());
        for (auto& cref : components) {
            // A callback may have switched the object off; the components not yet reached keep
            // awoken_ false and get their Awake at the next activation.
            if (!g->activeInHierarchy_) break;
            Component* c = cref.get();
            if (!c) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
                if (!cref) continue;
            }
            EnableComponent(c);
        }
    }
}

void World::ActivateTree(GameObject* g) {
    BumpHierarchy();
    std::vector<Ref<GameObject>> activated;
    bool parentActive = !g->transform_->parent() || g->transform_->parent()->gameObject()->activeInHierarchy_;
    g->activeInHierarchy_ = false;  // so the walk sees the change
    CollectActivated(g, parentActive, activated);
    // During construction only the flags are set; EndConstruction runs the callbacks for the whole
    // tree.
    if (constructionDepth_ == 0) RunActivation(activated);
}

void World::DeactivateTree(GameObject* g, bool) {
    BumpHierarchy();
    std::vector<Ref<GameObject>> deactivated;
    std::vector<GameObject*> stack{g};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // A branch that is already inactive had its callbacks earlier and is skipped whole.
        if (!o->activeInHierarchy_) continue;
        o->activeInHierarchy_ = false;
        deactivated.emplace_back(o);
        for (Transform* c : o->transform_->children()) stack.push_back(c->gameObject());
    }
    // The callbacks wait until the whole tree is marked, so an OnDisable sees its children
    // inactive as well.
    for (auto& ref : deactivated) {
        if (!ref) continue;
        std::vector<Ref<Component>> components;
        for (auto& c : ref->components_) components.emplace_back(c.get());
        for (auto& c : components)
            if (c) DisableComponent(c.get(), true);
    }
}

void World::BeginConstruction() { ++constructionDepth_; }

void World::EndConstruction(GameObject* root) {
    if (constructionDepth_ > 0) --constructionDepth_;
    // Only closing the outermost scope activates anything, so a template built inside another
    // waits for the outer root.
    if (constructionDepth_ > 0 || !root || !root->activeInHierarchy_) return;
    std::vector<Ref<GameObject>> objects;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy_) continue;
        objects.emplace_back(o);
        auto& kids = o->transform_->children();
        // Pushed last to first, so the stack pops them in child order and the tree is visited
        // parent first, as in CollectActivated.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    RunActivation(objects);
}

// Queues the object; the freeing happens in RunPendingDestroys. Without a delay, the object and
// its whole subtree are marked pendingDestroy_ at once, which stops a Start that has not run yet.
// A delayed destroy marks nothing until it is due.
void World::Destroy(Object* object, float delay) {
    if (!object) return;
    if (dynamic_cast<Transform*>(object)) {
        LogError("Destroying the Transform is not allowed; destroy the GameObject instead", object);
        return;
    }
    if (delay <= 0.0f) {
        if (auto* g = dynamic_cast<GameObject*>(object)) {
            std::vector<GameObject*> stack{g};
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                o->pendingDestroy_ = true;
                for (Transform* c : o->transform_->children()) stack.push_back(c->gameObject());
            }
        } else if (auto* c = dynamic_cast<Component*>(object)) {
            c->pendingDestroy_ = true;
        }
    }
    // Due times are in game time, so a delay stands still while the time scale is 0.
    pendingDestroys_.push_back({Ref<Object>(object), gameTime_ + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    DestroyNow(object);
}

void World::RunPendingDestroys() {
    // OnDestroy may destroy more objects; keep going until nothing due is left.
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<Ref<Object>> due;
        // Due entries move to a local list first, because the callbacks below may push to
        // pendingDestroys_. Entries whose target is already gone are dropped.
        std::erase_if(pendingDestroys_, [&](PendingDestroy& p) {
            if (!p.target) return true;
            if (p.due > gameTime_) return false;
            due.push_back(p.target);
            return true;
        });
        // Nothing due ends the loop; if callbacks still queue more after 64 rounds, the rest waits
        // for the next call.
        if (due.empty()) return;
        for (auto& ref : due)
            if (ref) DestroyNow(ref.get());
    }
}

void World::DestroyNow(Object* object) {
    if (auto* g = dynamic_cast<GameObject*>(object))
        DestroyGameObjectNow(g);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c);
}

void World::DestroyGameObjectNow(GameObject* g) {
    // An OnDestroy that destroys its own object again would otherwise enter FreeTree a second
    // time.
    if (g->tearingDown_) return;
    g->pendingDestroy_ = true;
    Ref<GameObject> ref(g);
    // Deactivating first gives every component its OnDisable before any OnDestroy in the tree;
    // those callbacks may free the object, hence the Ref.
    if (g->activeInHierarchy_) DeactivateTree(g, true);
    if (ref) FreeTree(g);
}

void World::TearDownComponent(Component* c) {
    Ref<Component> ref(c);
    // OnDestroy pairs with Awake, so a component that never woke does not get it.
    if (c->awoken_) c->OnDestroy();
    if (!ref) return;
    NotifyDestroyed(c);
    if (auto* s = ComponentCast<Script>(c)) {
        UnlistForUpdates(s);
        // With no method name, this cancels all of the script's delayed calls.
        CancelInvokes(s);
    }
}

void World::FreeTree(GameObject* g) {
    g->tearingDown_ = true;
    // A copy, because each child takes itself out of the parent's list as it is freed.
    auto kids = g->transform_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) FreeTree((*it)->gameObject());
    std::vector<Ref<Component>> components;
    for (auto& c : g->components_) components.emplace_back(c.get());
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (*it) TearDownComponent(it->get());
    g->transform_->DetachFromParent();
    BumpHierarchy();
    // Read before the reset, which frees g. The entry stays as a hole, so the slots of other
    // objects hold until CompactObjects.
    size_t slot = g->slot_;
    objects_[slot].reset();
    --liveObjects_;
    ++objectHoles_;
}

void World::DestroyComponentNow(Component* c) {
    if (ComponentCast<Transform>(c)) return;
    Ref<Component> ref(c);
    c->pendingDestroy_ = true;
    // Passing false keeps the deactivate listeners quiet, since the object itself stays active.
    if (c->enabledCalled_) DisableComponent(c, false);
    if (!ref) return;
    TearDownComponent(c);
    if (ref) c->gameObject_->RemoveComponent(c);
    BumpHierarchy();
}

void World::NotifyDestroyed(Component* c) {
    for (size_t i = 0; i < destroyListeners_.size(); ++i) destroyListeners_[i].second(c);
}

void World::CompactObjects() {
    if (objectHoles_ == 0) return;
    // The order of the survivors is kept, so walks over objects_ still follow creation order.
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    objectHoles_ = 0;
}

int World::AddDestroyListener(std::function<void(Component*)> fn) {
    // Both listener lists draw ids from one counter, so RemoveListener can search both without
    // being told the kind.
    int id = nextListenerId_++;
    destroyListeners_.emplace_back(id, std::move(fn));
    return id;
}

int World::AddDeactivateListener(std::function<void(Component*)> fn) {
    int id = nextListenerId_++;
    deactivateListeners_.emplace_back(id, std::move(fn));
    return id;
}

void World::RemoveListener(int id) {
    std::erase_if(destroyListeners_, [id](auto& p) { return p.first == id; });
    std::erase_if(deactivateListeners_, [id](auto& p) { return p.first == id; });
}

std::vector<Component*> World::FindObjectsOfType(std::string_view typeName, bool includeInactive) const {
    std::vector<Component*> out;
    const TypeInfo* wanted = TypeRegistry::Global().Find(typeName);
    // An unregistered name gives an empty list, not an error.
    if (!wanted) return out;
    for (auto& o : objects_) {
        if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
        for (auto& c : o->components_) {
            const TypeInfo* type = c->GetTypeInfo();
            if (type && type->IsA(*wanted)) out.push_back(c.get());
        }
    }
    return out;
}

// ---- scenes ----

Scene& World::CreateScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->handle = nextSceneHandle_++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scenes_.push_back(std::move(scene));
    return *scenes_.back();
}

Scene* World::FindScene(std::string_view name) {
    for (auto& s : scenes_)
        if (s->name == name) return s.get();
    return nullptr;
}

void World::UnloadScene(Scene& scene) {
    // Works from copies, as destroying a root changes the scene's own list.
    auto roots = scene.roots;
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) DestroyGameObjectNow(r.get());
    std::erase_if(scenes_, [&](auto& s) { return s.get() == &scene; });
    if (activeScene_ == &scene || !activeScene_) {
        // There must be an active scene for CreateGameObject to fall back on, so an empty one is
        // made if the last was unloaded.
        if (scenes_.empty()) CreateScene("Untitled");
        activeScene_ = scenes_.front().get();
    }
}

void World::MoveToScene(GameObject* root, Scene& scene) {
    if (root->transform_->parent()) {
        LogWarning("Only root objects can move to another scene", root);
        return;
    }
    if (root->scene_ == &scene) return;
    root->transform_->DetachFromParent();
    // The whole subtree is given the new scene, but only the root is entered in its roots list.
    root->transform_->SetSceneOfSubtree(&scene);
    scene.roots.push_back(root);
}

void World::DontDestroyOnLoad(GameObject* g) {
    if (!g) return;
    if (g->transform_->parent()) {
        LogWarning("DontDestroyOnLoad only works for root objects", g);
        return;
    }
    MoveToScene(g, *dontDestroy_);
}

// ---- application events ----

template <class F>
static void ForEachActiveScript(const std::vector<std::unique_ptr<GameObject>>& objects, F&& call) {
    std::vector<Ref<Script>> scripts;
    for (auto& o : objects) {
        if (!o || !o->activeInHierarchy()) continue;
        for (Script* s : o->GetComponents<Script>())
            if (s->isActiveAndEnabled()) scripts.emplace_back(s);
    }
    for (auto& s : scripts)
        if (s) call(s.get());
}

void World::SendApplicationPause(bool paused) {
    ForEachActiveScript(objects_, [&](Script* s) { s->OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    ForEachActiveScript(objects_, [&](Script* s) { s->OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    ForEachActiveScript(objects_, [](Script* s) { s->OnApplicationQuit(); });
}

// ---- delayed calls ----

void World::AddInvoke(Script* target, std::string_view method, float delay, float period) {
    invokes_.push_back({Ref<Script>(target), std::string(method), gameTime_ + std::max(0.0f, delay), period,
                        invokeSequence_++, false, false});
}

void World::CancelInvokes(const Script* target, std::string_view method) {
    // Only marks the entries, because RunInvokes may be in its loop and erases them when it ends.
    for (auto& e : invokes_)
        if (e.target.get() == target && (method.empty() || e.method == method)) e.cancelled = true;
}

bool World::HasInvoke(const Script* target, std::string_view method) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.target.get() == target && (method.empty() || e.method == method)) return true;
    return false;
}

// Calls the methods that have come due, looking each up by name. Being disabled does not stop a
// script's calls; cancelling them or destroying the script does.
void World::RunInvokes() {
    // Calls added during this pass (a delay of 0 included) wait for the next pass.
    for (auto& e : invokes_) e.armed = true;
    for (size_t i = 0; i < invokes_.size(); ++i) {
        // A repeating call makes up for missed time: due at 1.0 with period 0.25 and game time
        // 1.6, it fires three times and is next due at 1.75.
        for (int calls = 0; calls < kMaxCatchUpCalls; ++calls) {
            InvokeEntry& e = invokes_[i];
            if (e.cancelled || !e.armed) break;
            Script* target = e.target.get();
            if (!target) {
                e.cancelled = true;
                break;
            }
            if (e.due > gameTime_) break;
            std::string method = e.method;
            if (e.period >= 0)
                e.due += std::max(e.period, 1e-4f);
            else
                e.cancelled = true;
            const TypeInfo* type = target->GetTypeInfo();
            const TypeInfo* owner = nullptr;
            const MethodInfo* m = type ? type->FindMethod(method, &owner) : nullptr;
            if (!m) {
                LogError("Trying to Invoke method: " + (type ? type->name : std::string("?")) + "." + method +
                             " couldn't be called.",
                         target);
                invokes_[i].cancelled = true;
                break;
            }
            m->call(owner->fromComponent(target), MethodArg{});
            // Indexed afresh, as the call may have added entries and moved the vector's storage,
            // leaving e dangling.
            if (invokes_[i].period < 0) break;
        }
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace engine
