/*
 * Carries a scene request across the loading scene. The static LoadScene leaves the target in
 * loadName and starts the overlay; the Loading object in the loading scene later picks the name up
 * through TargetScene. From there isAsync selects between a background load begun by a delayed
 * call and a countdown that ends in a fade.
 */
#include "core/sceneflow/Loading.h"

#include <algorithm>

#include "core/sceneflow/ChangeScene.h"
#include "core/sceneflow/FadeEffect.h"
#include "core/TimeManager.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/graphics/Image.h"

namespace {

bool InBuild(std::string_view scene) { return engine::SceneManager::GetBuildIndexByName(scene) >= 0; }

}  // namespace

void Loading::LoadScene(std::string_view sceneName, std::string_view loadingScene) {
    // Both names are checked before loadName changes, so a refused request cannot disturb an
    // earlier one.
    for (std::string_view scene : {sceneName, loadingScene}) {
        if (!InBuild(scene)) {
            engine::LogError("Loading: '" + std::string(scene) + "' is not in the build; the change is refused");
            return;
        }
    }
    loadName = std::string(sceneName);
    ChangeScene::StartChange(loadingScene, 2.0f);
}

std::string Loading::TargetScene() {
    // Checked again here because the loading scene can also start without a LoadScene call, which
    // leaves loadName empty.
    if (!loadName.empty() && InBuild(loadName)) return loadName;
    engine::LogError("Loading: no scene of the build named '" + loadName + "' to load; going to " +
                     std::string(kFallbackScene));
    return std::string(kFallbackScene);
}

void Loading::Start() {
    // Templates cannot set an image's type (the key names the component), so the bar says it here.
    if (image) image->type = engine::Image::Type::Filled;
    // The overlay can bring a paused game here, so normal speed is restored before the delayed
    // call and the countdown begin.
    TimeManager::SetScale(1.0f);
    totleTime = keepTime;
    if (isAsync) Invoke("StartLoadScene", 1.0f);
}

void Loading::StartLoadScene() {
    isStart = true;
    async_ = engine::SceneManager::LoadSceneAsync(TargetScene());
}

void Loading::Update() {
    if (isAsync) {
        if (isStart && async_) {
            progress = Percent(async_->progress());
            value = async_->progress();
        }
    } else if (keepTime > 0.0f) {
        const float dt = engine::Time::deltaTime;
        // With totleTime 4, keepTime 1 and dt 0.5 the bar shows 1 - 0.5 / 4 = 0.875. The clamp
        // matters in the last frame, where dt can exceed the time left.
        value = totleTime > 0.0f ? std::clamp(1.0f - (keepTime - dt) / totleTime, 0.0f, 1.0f) : 1.0f;
        keepTime -= dt;
    } else {
        // This branch can run for many frames, so the target is resolved once; otherwise a bad
        // name would log its error each frame.
        if (timedTarget_.empty()) timedTarget_ = TargetScene();
        FadeEffect::DoChangeScene(timedTarget_, 0.5f, 0.2f);  // only the first call starts a fade
    }
    if (image) image->SetFillAmount(value);
}

void Loading::Describe(engine::TypeBuilder<Loading>& t) {
    t.Base<engine::Script>();
    t.Field("progress", &Loading::progress);
    t.Field("value", &Loading::value);
    t.Field("keepTime", &Loading::keepTime);
    t.Field("totleTime", &Loading::totleTime);
    t.Field("isAsync", &Loading::isAsync);
    t.Field("isStart", &Loading::isStart);
    t.Field("image", &Loading::image);
    // Registered because Start invokes it by this name.
    t.Method("StartLoadScene", &Loading::StartLoadScene);
}
