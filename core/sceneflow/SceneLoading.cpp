/*
 * Starts scene loads by name or build index and shows the progress of background ones. The
 * instance loads pass through LoadScene and ApplicationLoadLevel, where a set
 * loadingProcessInfoRoot selects the background path. That path hands the operation to
 * HoldActivation, which keeps it in loadingAsync_, and Update reads it there to drive the bar, the
 * percent text and the root's visibility. The static LoadLevel and LoadLevelAsync calls go
 * straight to the scene manager, so they leave loadingAsync_ alone and show no progress.
 */
#include "core/sceneflow/SceneLoading.h"

#include <algorithm>
#include <cstdio>

#include "core/helpers/FloatText.h"
#include "core/sceneflow/SceneLoadingList.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tween/Tweens.h"
#include "ui/dropdown/DropDownItem.h"

std::string SceneLoading::GetCurrentSceneName() { return engine::SceneManager::GetActiveScene().name; }

void SceneLoading::LoadLevel(std::string_view name) { engine::SceneManager::LoadScene(name); }
void SceneLoading::LoadLevel(int index) { engine::SceneManager::LoadScene(index); }

std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(std::string_view name) {
    return engine::SceneManager::LoadSceneAsync(name);
}
std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(int index) {
    return engine::SceneManager::LoadSceneAsync(index);
}

void SceneLoading::SetActive(engine::GameObject* object, bool flag) {
    if (object && object->activeSelf() != flag) object->SetActive(flag);
}

void SceneLoading::LoadScene(std::string sceneName) {
    // The literal 0 is an int, so it picks the index overload rather than the name one.
    if (sceneName.empty())
        ApplicationLoadLevel(0, static_cast<bool>(loadingProcessInfoRoot));
    else
        ApplicationLoadLevel(sceneName, static_cast<bool>(loadingProcessInfoRoot));
}

// Runs for the value changes heard by the listeners Start adds. The empty check matters because
// LoadScene would turn an empty name into build scene 0.
void SceneLoading::LoadSceneFromList(DropDownItem* list) {
    if (!list || list->Value().empty()) return;
    LoadScene(list->Value());
}

// Goes through LoadScene, so a set progress root makes a reload a background load too.
void SceneLoading::Reload() { LoadScene(GetCurrentSceneName()); }

void SceneLoading::QuitGame() { engine::Application::Quit(); }

void SceneLoading::ApplicationLoadLevel(std::string_view name, bool isAsync) {
    LogLoad("ApplicationLoadLevel -> name" + std::string(name), isAsync);
    if (isAsync) {
        HoldActivation(engine::SceneManager::LoadSceneAsync(name));
    } else {
        // An immediate load drops the earlier background operation, so Update no longer finds one
        // running and hides the progress root.
        loadingAsync_.reset();
        engine::SceneManager::LoadScene(name);
    }
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
    LogLoad("ApplicationLoadLevel -> index" + std::to_string(index), isAsync);
    if (isAsync) {
        HoldActivation(engine::SceneManager::LoadSceneAsync(index));
    } else {
        loadingAsync_.reset();
        engine::SceneManager::LoadScene(index);
    }
}

void SceneLoading::LogLoad(const std::string& what, bool isAsync) const {
    engine::LogError(what + " -> isAsync" + (isAsync ? "True" : "False") + " Time " +
                     FloatText::Format(static_cast<float>(engine::Time::realtimeSinceStartup())));
}

// The delay counts from the start of the load, not from its end: a load ready after 0.3 seconds
// waits about 0.7 more, while one that takes 3 seconds is already released when it is ready. A
// null operation is stored too, and Update treats it as nothing running.
void SceneLoading::HoldActivation(std::shared_ptr<engine::AsyncOperation> op) {
    loadingAsync_ = op;
    if (!op) return;
    op->allowSceneActivation = false;
    // The call holds the operation itself, so the load is released even if this page is gone.
    kits::Tweens::DelayedCall(kActivationDelay, [op] { op->allowSceneActivation = true; }, true);
}

void SceneLoading::Start() {
    if (sceneListPrefa) {
        const std::vector<std::string>& scenes = sceneListPrefa->sceneList;
        const std::string current = GetCurrentSceneName();
        for (const engine::Ref<DropDownItem>& list : changeButton) {
            if (!list) continue;
            // The running scene is the one shown; filling the list loads nothing.
            if (std::find(scenes.begin(), scenes.end(), current) != scenes.end())
                list->Init(scenes, current);
            else
                list->Init(scenes);
            engine::Ref<SceneLoading> self(this);
            // The listener joins after Init, so a change raised while the list is being filled
            // does not reach it. It tests its Ref because the list may outlive this script.
            list->ValueChangeEvent.AddListener([self](DropDownItem* changed) {
                if (self) self->LoadSceneFromList(changed);
            });
        }
    }
    if (loadingSprite) loadingSprite->SetFillAmount(0.0f);
}

void SceneLoading::Update() {
    if (!loadingProcessInfoRoot) return;
    // A finished, dropped or absent operation counts as not running, which empties the bar and the
    // text and hides the root.
    const bool running = loadingAsync_ && !loadingAsync_->isDone();
    const float fill = running ? loadingAsync_->progress() : 0.0f;
    if (loadingSprite) loadingSprite->SetFillAmount(fill);
    if (loadingPercentText) {
        if (running) {
            char text[32];
            // A progress of 0.5 reads "50.00%".
            std::snprintf(text, sizeof text, "%.2f%%", fill * 100.0f);
            loadingPercentText->text = text;
        } else {
            loadingPercentText->text.clear();
        }
    }
    SetActive(loadingProcessInfoRoot.get(), running);
}

void SceneLoading::Describe(engine::TypeBuilder<SceneLoading>& t) {
    t.Base<engine::Script>();
    t.Field("loadingProcessInfoRoot", &SceneLoading::loadingProcessInfoRoot);
    t.Field("loadingPercentText", &SceneLoading::loadingPercentText);
    t.Field("loadingSprite", &SceneLoading::loadingSprite);
    t.Field("sceneListPrefa", &SceneLoading::sceneListPrefa);
    t.Field("changeButton", &SceneLoading::changeButton);
    t.Method("LoadScene", &SceneLoading::LoadScene);
    t.Method("LoadSceneFromList", &SceneLoading::LoadSceneFromList);
    t.Method("Reload", &SceneLoading::Reload);
    t.Method("QuitGame", &SceneLoading::QuitGame);
}
