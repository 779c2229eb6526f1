#pragma once
// The first scene's start-up: starts the services, plays the logo sequence, loads the title
// scene in the background with activation held, and lets it in once the load is nearly done,
// the logo has finished and, from the second start on, the more-games list has closed or failed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace engine {
class AsyncOperation;
class Image;
class Sprite;
}  // namespace engine

class SplashScreen : public engine::Script {
public:
    struct SplashImage {
        std::shared_ptr<engine::Sprite> splashSprite;
        engine::Color initColor = engine::Color::clear();
        engine::Color showColor = engine::Color::white();
        float showDuration = 0.5f;
        float keepDuration = 0.5f;
        float hideDuration = 0.5f;
        engine::Color hideColor = engine::Color::clear();
        bool useScale = false;

        static void Describe(engine::TypeBuilder<SplashImage>& t);
    };

    // Real seconds the more-games list may take to become ready.
    static constexpr float kMoreGamesListTimeout = 10.0f;

    std::string menuAnalyticsName = "splashscreen";
    bool showPromotMoreGameList = true;
    bool showSplashLoadingAd = false;
    float additionPreloadSceneDelay = 1.0f;
    std::string preloadScene;
    std::string firstStartUpScene;
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    engine::Ref<engine::Image> splashImage;
    std::vector<SplashImage> splashAnims;
    std::shared_ptr<engine::AsyncOperation> async;
    bool hasFinishLogo = false;

    bool hasStartUpBefore() const;
    void SetHasStartUpBefore(bool value);

    void Load_Scene();
    void ChangeScene() { hasFinishLogo = true; }
    void CheckShowAd(bool ignoreMoreGameList);

    void Start() override;

    static void Describe(engine::TypeBuilder<SplashScreen>& t);

private:
    void PlayLogo();
    engine::Routine LoadRoutine();
    // A scene name the build holds; otherwise logged and false.
    bool InBuild(std::string_view scene, const char* what) const;
};
