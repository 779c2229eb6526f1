/*
 * Takes the panel from readiness check to display to closing. InitWithCheckTimeout starts the
 * clock and ShowAndCheck stores the callbacks and lets the panel act; from then on Update polls
 * readiness, ends the time-out, and either displays the list or closes it. CloseGameList chooses
 * the callback by _readyToShow and hands over to HideItems, at once or after a delay. The start
 * wait and the cached readiness sit in a record held by the world, so a panel made after another
 * was destroyed goes on from where that one left them.
 */
#include "services/promotion/screen/PromotMoreGamesList.h"

#include <algorithm>
#include <exception>

#include "core/TimeFreezer.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/InstantiateOrCreate.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tween/Tweens.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/protocol/PromotDebug.h"
#include "services/promotion/screen/PromotCanvasOrientation.h"
#include "services/promotion/views/PromotDetailFillItem.h"

namespace PromotSystem {

namespace {

// What outlives a panel: kept per run (per world), so a new run starts with a fresh start wait.
struct MoreGamesListRun {
    explicit MoreGamesListRun(engine::World&) {}
    bool cachePreReadyToShow = false;
    // Seconds of unscaled time, finished only once below zero. With frames of 0.5 it goes 2.0,
    // 1.5, 1.0, 0.5, 0.0, -0.5, so readyToShow makes its first check on the fifth countdown, not
    // the fourth.
    float minWaitForInit = 2.0f;
};

MoreGamesListRun& Run() {
    return engine::World::Current().GetSystem<MoreGamesListRun>();
}

}  // namespace

bool& PromotMoreGamesList::cachePreReadyToShow() {
    return Run().cachePreReadyToShow;
}
float& PromotMoreGamesList::minWaitForInit() {
    return Run().minWaitForInit;
}

PromotMoreGamesList* PromotMoreGamesList::Existing() {
    return instance.get();
}

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    if (instance) return instance.get();
    PromotMoreGamesList* made = engine::InstantiateOrCreate<PromotMoreGamesList>(kTemplateName, kTemplateName);
    instance = made;
    // The whole root is kept across scene loads; HideItems destroys that same root.
    engine::DontDestroyOnLoad(made->transform()->root()->gameObject());
    return made;
}

void PromotMoreGamesList::Awake() {
    // A second panel removes itself and returns before the assignment below, so the first one
    // stays registered.
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void PromotMoreGamesList::OnDestroy() {
    // Only the registered panel clears the reference; a duplicate being destroyed must leave it
    // alone.
    if (instance.get() == this) instance = nullptr;
}

void PromotMoreGamesList::Start() {
    for (const auto& title : gameTitles)
        if (title) title->text = engine::Application::productName;
}

float PromotMoreGamesList::TimeValue() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

void PromotMoreGamesList::CountDownStartWait() {
    float& wait = minWaitForInit();
    if (wait >= 0.0f) wait -= engine::Time::unscaledDeltaTime;
}

bool PromotMoreGamesList::readyToShow() {
    CountDownStartWait();
    // The start wait holds back this check only; Update and InitWithCheckTimeout check without it.
    // Once ready, the answer is kept and not worked out again here.
    if (!_readyToShow && minWaitForInit() < 0.0f) CheckGameListReadyToShow();
    return _readyToShow;
}

bool PromotMoreGamesList::InShowingPromotMoregameList() const {
    return gameObject()->activeSelf() && rootItem && rootItem->activeSelf();
}

bool PromotMoreGamesList::CheckGameListReadyToShow() {
    PromotSystemManagers* m = PromotSystemManagers::Instance();
    bool ready;
    if (!m || !m->hasLoadPromotGameList()) {
        ready = false;
        // Losing the game list drops the cached yes, so resources are checked afresh when a list
        // is loaded again.
        cachePreReadyToShow() = false;
    } else {
        // An earlier yes skips the resource check, even for a new panel or after the screen has
        // turned.
        ready = cachePreReadyToShow() || CheckGameResouceReadyCondition();
    }
    _readyToShow = ready;
    if (ready) cachePreReadyToShow() = true;
    return ready;
}

bool PromotMoreGamesList::CheckGameResouceReadyCondition() {
    if (!requireResourceReady) return true;
    PromotSystemManagers* m = PromotSystemManagers::Instance();
    if (!m) return false;
    const int games = m->promotGamesCount();
    const bool landscape = PromotCanvasOrientation::screenOrientation() == engine::ScreenOrientation::LandscapeLeft;
    for (const ResourceReadyConfig& config : landscape ? landscapeResourceReadyConfig : portraitResourceReadyConfig) {
        // An entry without a count or without types asks for nothing and is passed over; if no
        // entry asks for anything, the resources count as ready.
        if (config.gameCount < 1 || config.resourceTypes.empty()) continue;
        // The count is capped at the games there are: an entry asking for 6 when 4 are loaded
        // needs only 4, otherwise it could not be met.
        if (!m->IsPromotResourceReady(std::min(config.gameCount, games), config.resourceTypes)) return false;
    }
    return true;
}

void PromotMoreGamesList::SetPanelActive(bool on) {
    PromotDetailFillItem::SetActive(gameObject(), on);
}

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
    // A time-out of zero or less means no waiting: the panel then stays hidden until a show
    // request.
    inCheckShowTimeoutCondition = maxTimeoutDuratio > 0.0f;
    currentMaxTimeout = maxTimeoutDuratio;
    startCheckTime = TimeValue();
    CheckGameListReadyToShow();
    // Holds Update back from displaying or closing until ShowAndCheck clears it, even if the
    // time-out ends first.
    waitForOtherAction = true;
    PromotDetailFillItem::SetActive(rootItem.get(), false);
    SetPanelActive(inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut) {
    _showSuccessCallback = std::move(showSuccessCallback);
    _showFailCallback = std::move(showFailCallback);
    const bool ready = readyToShow();
    waitForOtherAction = false;
    // Being ready or forced ends the wait. Otherwise a running time-out goes on and Update gives
    // the answer later.
    if (ready || forceTimeOut) inCheckShowTimeoutCondition = false;
    if (ready) {
        // Only the panel is switched on here; Update sees the root item still hidden and displays
        // it.
        SetPanelActive(true);
        return;
    }
    PromotDetailFillItem::SetActive(rootItem.get(), false);
    SetPanelActive(inCheckShowTimeoutCondition);
    // Not ready and nothing left to wait for, so the fail callback runs before this call returns.
    if (!inCheckShowTimeoutCondition) CloseGameList();
}

void PromotMoreGamesList::Update() {
    CountDownStartWait();
    if (!_readyToShow) CheckGameListReadyToShow();
    if (inCheckShowTimeoutCondition) {
        currentCheckTime = TimeValue();
        // Started at 12.0 with a limit of 10, the wait ends early when the list is ready, or else
        // once the clock passes 22.0.
        if (_readyToShow || currentCheckTime > startCheckTime + currentMaxTimeout)
            inCheckShowTimeoutCondition = false;
        else
            return;
    }
    if (waitForOtherAction) return;
    // Neither branch repeats: closing sets waitForOtherAction again, and displaying makes the root
    // item active.
    if (!_readyToShow)
        CloseGameList();
    else if (rootItem && !rootItem->activeSelf())
        DisplayGameList();
}

void PromotMoreGamesList::DisplayGameList() {
    // A direct call also marks the list ready, so the close that follows counts as a success.
    _readyToShow = true;
    PromotDetailFillItem::SetActive(rootItem.get(), true);
    SetPanelActive(true);
}

void PromotMoreGamesList::CloseGameList() {
    inCheckShowTimeoutCondition = false;
    const bool ready = _readyToShow;
    Callback callback = ready ? std::move(_showSuccessCallback) : std::move(_showFailCallback);
    // Both are cleared before one runs, so a callback that closes the list again finds nothing to
    // call.
    _showSuccessCallback = nullptr;
    _showFailCallback = nullptr;
    if (callback) {
        // A standard exception from the caller's code is logged and goes no further, so time is
        // still unfrozen and the panel still hidden.
        try {
            callback();
        } catch (const std::exception& e) {
            PromotDebug::LogError(std::string(" Close Game List") + (ready ? " Success" : " Fail ") +
                                  " Callback Exception : " + e.what());
        }
    }
    waitForOtherAction = true;
    if (timeFreezer) timeFreezer->UnFreezeTime();
    if (ready && hideItemDelay > 0.0f) {
        engine::Ref<PromotMoreGamesList> self(this);
        kits::Tweens::DelayedCall(hideItemDelay, [self] {
            // The panel may be gone by the time the delay ends, hence the test.
            if (self) self->HideItems();
        }).SetOwner(this);
    } else {
        HideItems();
    }
}

void PromotMoreGamesList::HideItems() {
    const bool ready = _readyToShow;
    // A panel that is kept after its first successful close hides without delay on later ones.
    if (ready) hideItemDelay = 0.0f;
    PromotDetailFillItem::SetActive(rootItem.get(), false);
    // Only a successful close destroys the panel; after a failed one it is just hidden and can be
    // asked again.
    if (destroyToClose && ready)
        engine::Destroy(transform()->root()->gameObject());
    else
        SetPanelActive(false);
}

void PromotMoreGamesList::ResourceReadyConfig::Describe(engine::TypeBuilder<ResourceReadyConfig>& t) {
    t.Field("gameCount", &ResourceReadyConfig::gameCount);
    t.Field("resourceTypes", &ResourceReadyConfig::resourceTypes);
}

void PromotMoreGamesList::Describe(engine::TypeBuilder<PromotMoreGamesList>& t) {
    t.Base<engine::Script>();
    t.Field("gameTitles", &PromotMoreGamesList::gameTitles);
    t.Field("destroyToClose", &PromotMoreGamesList::destroyToClose);
    t.Field("timeFreezer", &PromotMoreGamesList::timeFreezer);
    t.Field("hideItemDelay", &PromotMoreGamesList::hideItemDelay);
    t.Field("rootItem", &PromotMoreGamesList::rootItem);
    t.Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout);
    t.Field("requireResourceReady", &PromotMoreGamesList::requireResourceReady);
    t.Field("landscapeResourceReadyConfig", &PromotMoreGamesList::landscapeResourceReadyConfig);
    t.Field("portraitResourceReadyConfig", &PromotMoreGamesList::portraitResourceReadyConfig);
    t.Method("CloseGameList", &PromotMoreGamesList::CloseGameList);
    t.Method("DisplayGameList", &PromotMoreGamesList::DisplayGameList);
    t.Method("HideItems", &PromotMoreGamesList::HideItems);
}

}  // namespace PromotSystem
