#pragma once
// Plain scene loads for the services' test pages and for code that only needs a scene's name:
// loads by name or build index, at once or in the background. Background loads hold activation
// for a second of real time and, when a progress root is set, show their progress.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

class DropDownItem;
class SceneLoadingList;

class SceneLoading : public engine::Script {
public:
    // Seconds of real time a background load waits at 90 % before it may activate.
    static constexpr float kActivationDelay = 1.0f;

    static std::string GetCurrentSceneName();
    static void LoadLevel(std::string_view name);
    static void LoadLevel(int index);
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(std::string_view name);
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(int index);

    // Sets the active state only when it differs; a missing object is ignored.
    static void SetActive(engine::GameObject* object, bool flag);
    template <class C>
    static void SetActive(C* component, bool flag) {
        SetActive(component ? component->gameObject() : nullptr, flag);
    }

    engine::Ref<engine::GameObject> loadingProcessInfoRoot;  // set: loads run in the background
    engine::Ref<engine::Text> loadingPercentText;
    engine::Ref<engine::Image> loadingSprite;
    engine::Ref<SceneLoadingList> sceneListPrefa;
    std::vector<engine::Ref<DropDownItem>> changeButton;  // scene switchers

    const std::shared_ptr<engine::AsyncOperation>& loadingAsync() const { return loadingAsync_; }

    // An empty name loads build scene 0.
    void LoadScene(std::string sceneName);
    // The scene the list shows; nothing while it shows none.
    void LoadSceneFromList(DropDownItem* list);
    void Reload();
    void QuitGame();
    void ApplicationLoadLevel(std::string_view name, bool isAsync);
    void ApplicationLoadLevel(int index, bool isAsync);

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<SceneLoading>& t);

private:
    void LogLoad(const std::string& what, bool isAsync) const;
    void HoldActivation(std::shared_ptr<engine::AsyncOperation> op);

    std::shared_ptr<engine::AsyncOperation> loadingAsync_;
};
