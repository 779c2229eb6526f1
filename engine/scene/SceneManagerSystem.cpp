/*
 * Queues scene loads and unloads during the frame and carries them out in a hook at its end.
 * OnFrameEnd first activates the plain loads, then does the unloads, then moves the async load on
 * by one step. Both kinds of load end in Activate, which creates the scene, builds its objects and
 * calls the listeners. Scenes can vanish while game code runs in between, so queued unloads hold
 * handles instead of pointers, and listeners hear of a removed scene through a copy.
 */
#include "engine/scene/SceneManagerSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/ObjectBuilder.h"
#include "engine/serialize/Template.h"

namespace engine {

SceneManagerSystem::SceneManagerSystem(World& world) : world_(world) {
    RegisterSerializeTypes();
    hook_ = world_.AddHook(FramePhase::AfterDestroy, [this] { OnFrameEnd(); });
}

// The hook captures this, so it must not outlive the system.
SceneManagerSystem::~SceneManagerSystem() { world_.RemoveHook(hook_); }

const BuildSettings& SceneManagerSystem::build() {
    // Read on first use and kept even when the list is empty, so a missing file is not searched
    // for again.
    if (!build_) build_ = BuildSettings::Load();
    return *build_;
}

// An unknown name arrives here as index -1, which Contains rejects, so names and numbers share one
// check and one message.
std::optional<int> SceneManagerSystem::CheckBuildIndex(int buildIndex, std::string_view what) {
    if (build().Contains(buildIndex)) return buildIndex;
    LogError("Scene " + std::string(what) + " is not in the build (Scenes/build.json lists " +
             std::to_string(build().count()) + " scenes)");
    return std::nullopt;
}

bool SceneManagerSystem::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto index = CheckBuildIndex(build().IndexOf(name), "'" + std::string(name) + "'");
    if (!index) return false;
    loads_.push_back(Load{*index, mode, nullptr, nullptr});
    return true;
}

bool SceneManagerSystem::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto index = CheckBuildIndex(buildIndex, "number " + std::to_string(buildIndex));
    if (!index) return false;
    loads_.push_back(Load{*index, mode, nullptr, nullptr});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManagerSystem::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto index = CheckBuildIndex(build().IndexOf(name), "'" + std::string(name) + "'");
    if (!index) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    asyncQueue_.push_back(Load{*index, mode, op, nullptr});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManagerSystem::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto index = CheckBuildIndex(buildIndex, "number " + std::to_string(buildIndex));
    if (!index) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    asyncQueue_.push_back(Load{*index, mode, op, nullptr});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManagerSystem::UnloadSceneAsync(std::string_view name) {
    Scene* scene = world_.FindScene(name);
    if (!scene) {
        LogError("UnloadSceneAsync: no loaded scene named '" + std::string(name) + "'");
        return nullptr;
    }
    // Only an early check, since several unloads can be queued in one frame. With two scenes
    // loaded, both may pass here; OnFrameEnd then refuses the second.
    if (world_.scenes().size() < 2) {
        LogError("UnloadSceneAsync: '" + std::string(name) + "' is the only loaded scene; load another first");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    unloads_.push_back(Unload{scene->handle, op});
    return op;
}

Scene& SceneManagerSystem::GetActiveScene() { return world_.activeScene(); }

// Compares addresses, so a copy made by Gone does not count as loaded.
bool SceneManagerSystem::IsLoaded(const Scene& scene) const {
    for (auto& s : world_.scenes())
        if (s.get() == &scene) return true;
    return false;
}

bool SceneManagerSystem::SetActiveScene(Scene& scene) {
    if (!IsLoaded(scene)) {
        LogError("SetActiveScene: '" + scene.name + "' is not a loaded scene");
        return false;
    }
    Scene& previous = world_.activeScene();
    if (&previous == &scene) return true;
    Scene before = Gone(previous);
    // Gone marks its copy as unloaded, but here the previous scene stays loaded.
    before.isLoaded = true;
    world_.SetActiveScene(scene);
    activeSceneChanged.Call(before, scene);
    return true;
}

Scene* SceneManagerSystem::GetSceneByName(std::string_view name) { return world_.FindScene(name); }

Scene* SceneManagerSystem::GetSceneAt(int index) {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return world_.scenes()[index].get();
}

int SceneManagerSystem::sceneCount() const { return static_cast<int>(world_.scenes().size()); }

// A copy of the identifying fields only, which listeners can still read after the world has
// dropped the scene.
Scene SceneManagerSystem::Gone(const Scene& scene) {
    Scene copy;
    copy.handle = scene.handle;
    copy.name = scene.name;
    copy.buildIndex = scene.buildIndex;
    copy.isLoaded = false;
    return copy;
}

void SceneManagerSystem::OnFrameEnd() {
    // Loads asked for while these run (from an Awake, say) wait for the next frame.
    auto loads = std::exchange(loads_, {});
    // Loads go before unloads: with A and B loaded, an additive load of C lets unloads of both A
    // and B succeed in the same frame.
    for (Load& load : loads) Activate(load);
    auto unloads = std::exchange(unloads_, {});
    for (Unload& unload : unloads) {
        auto it = std::find_if(world_.scenes().begin(), world_.scenes().end(),
                               [&](auto& s) { return s->handle == unload.handle; });
        if (it != world_.scenes().end()) {
            if (world_.scenes().size() < 2)
                LogError("UnloadSceneAsync: '" + (*it)->name + "' is the only loaded scene; it stays");
            else {
                bool wasActive = it->get() == &world_.activeScene();
                // Copied first, because the scene is gone after UnloadNow and the listeners still
                // need to be told which one was active.
                Scene before = Gone(**it);
                UnloadNow(**it);
                if (wasActive) activeSceneChanged.Call(before, world_.activeScene());
            }
        }
        // Completes also when the scene had already gone or had to stay, so nobody waits for the
        // operation forever.
        unload.op->Complete();
    }
    StepAsync();
}

// Works on one load at a time. Once picked, it keeps its place until it is activated, even if an
// operation with a higher priority is queued later.
void SceneManagerSystem::StepAsync() {
    if (!asyncCurrent_) {
        if (asyncQueue_.empty()) return;
        // Highest priority first; max_element keeps the oldest of equals.
        auto next = std::max_element(asyncQueue_.begin(), asyncQueue_.end(), [](const Load& a, const Load& b) {
            return a.op->priority < b.op->priority;
        });
        asyncCurrent_ = std::move(*next);
        asyncQueue_.erase(next);
    }
    Load& load = *asyncCurrent_;
    // The whole file is read in the first step; the later ones only raise the progress.
    if (!load.fileRead) ReadFile(load);
    if (load.framesLoading < kLoadFrames) {
        ++load.framesLoading;
        load.op->SetProgress(kReadyProgress * static_cast<float>(load.framesLoading) / kLoadFrames);
    }
    // A load that may not activate yet stays current and is looked at again each frame, which
    // holds up the queue behind it.
    if (load.framesLoading < kLoadFrames || !load.op->allowSceneActivation) return;
    Load done = std::move(load);
    // The slot is emptied before any game code runs in Activate or Complete. From here `load`
    // refers to nothing, so only `done` may be used.
    asyncCurrent_.reset();
    Activate(done);
    done.op->Complete();
}

void SceneManagerSystem::ReadFile(Load& load) {
    // Set before the attempt, so a file that is missing or can't be read is tried and logged once;
    // `file` then stays null and the scene is empty.
    load.fileRead = true;
    const std::string path = build().FileOf(load.buildIndex);
    if (!Resources::Resolve(path, {".json"})) {
        LogWarning("Scene " + build().NameAt(load.buildIndex) + ": no " + path + ".json; it loads empty");
        return;
    }
    load.file = Resources::Load<Template>(path);
    if (!load.file) LogWarning("Scene " + build().NameAt(load.buildIndex) + ": " + path + ".json can't be read; it loads empty");
}

void SceneManagerSystem::Activate(Load& load) {
    // Plain loads get here without having gone through StepAsync, so their file is read now.
    if (!load.fileRead) ReadFile(load);
    const std::string name = build().NameAt(load.buildIndex);
    Scene before = Gone(world_.activeScene());  // gone by the time anyone hears of it
    // Collected before the new scene exists, so that it is not unloaded with the others, and as a
    // separate list because unloading changes the world's own.
    std::vector<Scene*> old;
    if (load.mode == LoadSceneMode::Single)
        for (auto& s : world_.scenes()) old.push_back(s.get());

    // Made before the old scenes go, so the world never runs without a scene.
    Scene& scene = world_.CreateScene(name, load.buildIndex);
    if (load.mode == LoadSceneMode::Single) {
        world_.SetActiveScene(scene);  // objects made by the new scene's Awake land in it
        for (Scene* s : old) UnloadNow(*s);
    }
    // Kept because building and activating the objects can run code that removes the scene and
    // leaves the reference dangling.
    const int handle = scene.handle;
    if (load.file) {
        ObjectBuilder builder(world_);
        builder.BuildScene(load.file, scene);
        builder.Activate();
    }
    // An Awake may have unloaded it again; then nobody hears of it.
    auto it = std::find_if(world_.scenes().begin(), world_.scenes().end(), [&](auto& s) { return s->handle == handle; });
    if (it == world_.scenes().end()) return;
    // Not reported if an Awake has made another scene active by now. For a Single load the
    // listeners hear of the unloaded scenes first, then of the active scene, then of the loaded
    // one.
    if (load.mode == LoadSceneMode::Single && before.handle != handle && &world_.activeScene() == it->get())
        activeSceneChanged.Call(before, **it);
    sceneLoaded.Call(**it, load.mode);
}

void SceneManagerSystem::UnloadNow(Scene& scene) {
    // Copied before the world drops the scene, since the listeners are called after that.
    Scene gone = Gone(scene);
    world_.UnloadScene(scene);
    sceneUnloaded.Call(gone);
}

}  // namespace engine
