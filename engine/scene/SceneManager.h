/*
 * Static shortcuts that keep no state: each looks up the scene system through System() and hands
 * its arguments on. Calls therefore follow the world that is current at that moment, and a
 * listener added here belongs to that world's system only.
 */
#pragma once
// Scene loading for game code, over the current world's scene system.
#include <memory>
#include <string_view>

#include "engine/scene/SceneManagerSystem.h"

namespace engine {

class SceneManager {
public:
    static SceneManagerSystem& System();

    // Carried out at the end of the frame. False, logged, for a scene not in the build.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) {
        return System().LoadScene(name, mode);
    }
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single) {
        return System().LoadScene(buildIndex, mode);
    }
    // Null, logged, for a scene not in the build. The load is only queued here, so priority and
    // allowSceneActivation can still be set on the result before the frame ends.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single) {
        return System().LoadSceneAsync(name, mode);
    }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single) {
        return System().LoadSceneAsync(buildIndex, mode);
    }
    // Null, logged, when no loaded scene has the name or when it is the only one loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name) {
        return System().UnloadSceneAsync(name);
    }

    static Scene& GetActiveScene() { return System().GetActiveScene(); }
    static bool SetActiveScene(Scene& scene) { return System().SetActiveScene(scene); }
    static Scene* GetSceneByName(std::string_view name) { return System().GetSceneByName(name); }
    // The index counts loaded scenes and is not a build index; null when out of range.
    static Scene* GetSceneAt(int index) { return System().GetSceneAt(index); }
    static int sceneCount() { return System().sceneCount(); }
    static int sceneCountInBuildSettings() { return System().sceneCountInBuildSettings(); }
    static int GetBuildIndexByName(std::string_view name) { return System().GetBuildIndexByName(name); }

    static ListenerList<Scene&, LoadSceneMode>& sceneLoaded() { return System().sceneLoaded; }
    static ListenerList<const Scene&>& sceneUnloaded() { return System().sceneUnloaded; }
    static ListenerList<const Scene&, Scene&>& activeSceneChanged() { return System().activeSceneChanged; }
};

}  // namespace engine
