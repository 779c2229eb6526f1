#pragma once
// Scene loading for one world. Loads and unloads are queued and carried out at the end of the
// frame (after the frame's destroys), so no scene disappears under a running Update.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/LoadSceneMode.h"

namespace engine {

class Template;
class World;

class SceneManagerSystem {
public:
    // Async loads spend this many frame ends reading before they can activate.
    static constexpr int kLoadFrames = 3;
    static constexpr float kReadyProgress = 0.9f;

    explicit SceneManagerSystem(World& world);
    ~SceneManagerSystem();
    SceneManagerSystem(const SceneManagerSystem&) = delete;
    SceneManagerSystem& operator=(const SceneManagerSystem&) = delete;

    // Read from Scenes/build.json on first use unless set first.
    const BuildSettings& build();
    void SetBuild(BuildSettings build) { build_ = std::move(build); }

    // False, with an error, for a scene not in the build; nothing changes then.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null, with an error, for a scene not in the build.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null, with an error, for a scene that is not loaded or is the only one loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    Scene& GetActiveScene();
    // False for a scene that is not loaded.
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name);
    Scene* GetSceneAt(int index);
    int sceneCount() const;
    int sceneCountInBuildSettings() { return build().count(); }
    int GetBuildIndexByName(std::string_view name) { return build().IndexOf(name); }

    ListenerList<Scene&, LoadSceneMode> sceneLoaded;
    // The scene is gone by the time listeners hear of it: they get a copy of its name and index.
    ListenerList<const Scene&> sceneUnloaded;
    ListenerList<const Scene&, Scene&> activeSceneChanged;  // previous, new

private:
    struct Load {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;  // null for LoadScene
        std::shared_ptr<Template> file;
        bool fileRead = false;
        int framesLoading = 0;
    };
    struct Unload {
        int handle;
        std::shared_ptr<AsyncOperation> op;
    };

    std::optional<int> CheckBuildIndex(int buildIndex, std::string_view what);
    void OnFrameEnd();
    void StepAsync();
    void ReadFile(Load& load);
    void Activate(Load& load);
    void UnloadNow(Scene& scene);
    bool IsLoaded(const Scene& scene) const;
    static Scene Gone(const Scene& scene);

    World& world_;
    int hook_ = 0;
    std::optional<BuildSettings> build_;
    std::vector<Load> loads_;
    std::vector<Unload> unloads_;
    std::vector<Load> asyncQueue_;
    std::optional<Load> asyncCurrent_;
};

}  // namespace engine
