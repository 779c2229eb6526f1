/*
 * Plays the logos while a scene loads behind them, then lets that scene in. Start launches
 * PlayLogo and, after a short delay, the coroutine LoadRoutine; the two run side by side and meet
 * at hasFinishLogo, which the end of the logo sequence or ChangeScene sets. LoadRoutine keeps the
 * load in async with activation held and, once its waits are over, releases it directly or through
 * CheckShowAd. Start and LoadRoutine both read the stored first-start flag before LoadRoutine sets
 * it, so that order has to stay.
 */
#include "core/sceneflow/SplashScreen.h"

#include <memory>

#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Sprite.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "kits/tween/Sequence.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"
#include "services/AnalyticsEvent.h"
#include "services/SDKManager.h"
#include "services/promotion/screen/PromotMoreGamesList.h"

// A key that was never written reads as 0, which makes this a first start.
bool SplashScreen::hasStartUpBefore() const {
    return engine::Prefs::GetInt(prefsKey_hasStartUpBefore, 0) == 1;
}
void SplashScreen::SetHasStartUpBefore(bool value) {
    engine::Prefs::SetInt(prefsKey_hasStartUpBefore, value ? 1 : 0);
}

void SplashScreen::Start() {
    if (!hasStartUpBefore() && showPromotMoreGameList) showPromotMoreGameList = false;
    // The more-games list starts its readiness check with its time-out; on a first start it is
    // not offered, so it does not cover the screen while it waits either.
    if (showPromotMoreGameList) PromotSystem::PromotMoreGamesList::Instance()->InitWithCheckTimeout(kMoreGamesListTimeout);
    SDKManager::Instance();
    TimeManager::SetScale(1.0f);
    PlayLogo();
    // With no logo or one, loading begins after 1 second; with two or more, after 0.1 seconds.
    Invoke("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

// Lines up the logos in one colour sequence, whose end sets hasFinishLogo. With the default times,
// two logos take 0.5 + 0.5 + 0.5 seconds for the first and 0.5 + 0.5 for the last, 2.5 seconds in
// total. Without a splashImage no logo is made.
void SplashScreen::PlayLogo() {
    hasFinishLogo = false;
    engine::Ref<SplashScreen> self(this);
    kits::Sequence colours = kits::Tweens::NewSequence();
    kits::Sequence growth = kits::Tweens::NewSequence();
    engine::Image* source = splashImage.get();
    for (size_t i = 0; i < splashAnims.size() && source; ++i) {
        const SplashImage& logo = splashAnims[i];
        engine::Transform* parent = source->transform()->parent();
        engine::GameObject* copy = engine::Instantiate(source->gameObject(), parent, false);
        // The copy is switched on explicitly, so the splashImage it comes from may itself be
        // inactive.
        copy->SetActive(true);
        copy->transform()->SetLocalScale(source->transform()->localScale());
        copy->transform()->SetLocalPosition(source->transform()->localPosition());
        auto* image = copy->GetComponent<engine::Image>();
        image->sprite = logo.splashSprite;
        image->color = logo.initColor;
        kits::Sequence own = kits::Tweens::NewSequence();
        own.Append(kits::TweenColor(image, logo.showColor, logo.showDuration))
            .AppendInterval(logo.keepDuration);
        // The last logo is not faded out, so it stays on screen until the scene changes.
        if (i + 1 < splashAnims.size() && logo.hideDuration > 0.0f)
            own.Append(kits::TweenColor(image, logo.hideColor, logo.hideDuration));
        colours.Append(own);
        // Growth runs beside the colours in its own sequence, so hasFinishLogo does not wait for
        // it.
        if (logo.useScale)
            growth.Append(kits::TweenScale(copy->transform(), copy->transform()->localScale() * 1.1f,
                                           logo.showDuration + logo.keepDuration + logo.hideDuration));
    }
    colours.SetOwner(this).OnComplete([self] {
        if (self) self->hasFinishLogo = true;
    });
    growth.SetOwner(this);
}

bool SplashScreen::InBuild(std::string_view scene, const char* what) const {
    if (engine::SceneManager::GetBuildIndexByName(scene) >= 0) return true;
    engine::LogError(std::string("Splash: the ") + what + " '" + std::string(scene) +
                         "' is not in the build; going on without it",
                     this);
    return false;
}

void SplashScreen::Load_Scene() {
    StartCoroutine(LoadRoutine());
}

engine::Routine SplashScreen::LoadRoutine() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
    if (!preloadScene.empty() && InBuild(preloadScene, "preload scene")) {
        std::shared_ptr<engine::AsyncOperation> preload =
            engine::SceneManager::LoadSceneAsync(preloadScene, engine::LoadSceneMode::Additive);
        while (preload && preload->progress() < 0.8f) co_await engine::WaitForSeconds(1.0f);
        co_await engine::WaitForSeconds(additionPreloadSceneDelay);
    }
    // InBuild comes last, so a missing scene is logged only on a first start that names one. In
    // the other cases build scene 1 is loaded.
    if (firstStartUpScene.empty() || hasStartUpBefore() ||
        !InBuild(firstStartUpScene, "first start-up scene")) {
        async = engine::SceneManager::LoadSceneAsync(1);
    } else {
        async = engine::SceneManager::LoadSceneAsync(firstStartUpScene);
        // Going straight to the first start-up scene gives up the ad, since CheckShowAd tests this
        // flag.
        if (showSplashLoadingAd) {
            showSplashLoadingAd = false;
            engine::Log("diable showSplashLoadingAd while directly enter " + firstStartUpScene, this);
        }
    }
    // Written only after the choice above has read it; any earlier, the first start-up scene would
    // never be chosen.
    SetHasStartUpBefore(true);
    if (!async) {
        engine::LogError("Splash: the title scene could not be loaded", this);
        co_return;
    }
    async->allowSceneActivation = false;
    // A held load stops at 0.9, give or take the float steps that got it there.
    while (async->progress() < 0.9f - 1e-4f) co_await engine::WaitForEndOfFrame{};
    while (!hasFinishLogo) co_await engine::WaitForEndOfFrame{};
    if (!showPromotMoreGameList) {
        async->allowSceneActivation = true;
        co_await engine::WaitForEndOfFrame{};
        CheckShowAd(false);
        co_return;
    }
    // The list shows once it is ready, or fails once its time-out has passed; the fail answer
    // comes at once, so the splash is still here to show an interstitial instead.
    engine::Ref<PromotSystem::PromotMoreGamesList> list(PromotSystem::PromotMoreGamesList::Instance());
    // A list that has gone also ends the wait, which is why the list is tested again right after
    // it.
    auto checkEnded = [list] { return !list || !list->inCheckShowTimeoutCondition; };
    co_await engine::WaitUntil(checkEnded);
    if (!list) {
        CheckShowAd(true);
        co_return;
    }
    // Shared with the callback, so a fail answer that arrives after this routine has ended still
    // writes to live memory.
    auto shown = std::make_shared<bool>(true);
    list->ShowAndCheckAfterTimeout(nullptr, [shown] { *shown = false; });
    // With the list on screen the scene is released at once and no interstitial is asked for.
    if (*shown) {
        async->allowSceneActivation = true;
        AnalyticsEvent::LogEventCount(menuAnalyticsName + " house-ad page popup times {0}");
    } else {
        CheckShowAd(true);
    }
}

// Releases the scene first, whether or not an ad follows. LoadRoutine passes true when the list
// failed or has gone, and false when it was not offered at all.
void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
    if (async) async->allowSceneActivation = true;
    if (showSplashLoadingAd)
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(ignoreMoreGameList, menuAnalyticsName, true);
}

void SplashScreen::SplashImage::Describe(engine::TypeBuilder<SplashImage>& t) {
    t.Field("splashSprite", &SplashImage::splashSprite);
    t.Field("initColor", &SplashImage::initColor);
    t.Field("showColor", &SplashImage::showColor);
    t.Field("showDuration", &SplashImage::showDuration);
    t.Field("keepDuration", &SplashImage::keepDuration);
    t.Field("hideDuration", &SplashImage::hideDuration);
    t.Field("hideColor", &SplashImage::hideColor);
    t.Field("useScale", &SplashImage::useScale);
}

void SplashScreen::Describe(engine::TypeBuilder<SplashScreen>& t) {
    t.Base<engine::Script>();
    t.Field("menuAnalyticsName", &SplashScreen::menuAnalyticsName);
    t.Field("showPromotMoreGameList", &SplashScreen::showPromotMoreGameList);
    t.Field("showSplashLoadingAd", &SplashScreen::showSplashLoadingAd);
    t.Field("additionPreloadSceneDelay", &SplashScreen::additionPreloadSceneDelay);
    t.Field("preloadScene", &SplashScreen::preloadScene);
    t.Field("firstStartUpScene", &SplashScreen::firstStartUpScene);
    t.Field("prefsKey_hasStartUpBefore", &SplashScreen::prefsKey_hasStartUpBefore);
    t.Field("splashImage", &SplashScreen::splashImage);
    t.Field("splashAnims", &SplashScreen::splashAnims);
    // PlayLogo resets this, so a stored true does not skip the logos.
    t.Field("hasFinishLogo", &SplashScreen::hasFinishLogo);
    // Start passes this same text to Invoke, so the two must match.
    t.Method("Load_Scene", &SplashScreen::Load_Scene);
    t.Method("ChangeScene", &SplashScreen::ChangeScene);
    t.Method("CheckShowAd", &SplashScreen::CheckShowAd);
}
