/*
 * Opens and closes the house-ad panel, reached through a static Show. Awake registers the object
 * as the instance, Show passes its arguments to ShowNewGamesPanel, and that asks SDKManager for a
 * picture and link before it opens the panel or the more-games list. The link waits in
 * newGamePanelGameLink for OnClickNewGame, the callback in onCloseCallback for CloseNewGamesPanel.
 */
#include "services/screens/InterstitalHouseAdPanel.h"

#include "core/helpers/FloatText.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "services/SDKManager.h"
#include "services/info/PublisherInfos.h"
#include "services/screens/MoreGameButton.h"

namespace {

std::string GameTime() {
    return FloatText::Format(engine::Time::time);
}

}  // namespace

void InterstitalHouseAdPanel::Awake() {
    instance = this;
}

void InterstitalHouseAdPanel::Start() {
    // Show, TogglePanel or a close can run before Start. They clear initHide, so a panel opened
    // that early is not hidden again here.
    if (!initHide) return;
    initHide = false;
    ToggleOjectActive(itemRoot.get(), false);
}

void InterstitalHouseAdPanel::Show(std::string_view analyticsKeyWord, std::function<void()> actionAfterClose,
                                   bool showMoreGamesWhileNoReady, bool showPublisherPage) {
    InterstitalHouseAdPanel* panel = instance.get();
    if (!panel) {
        engine::LogError("Null InterstitalHouseAdPanel" + GameTime());
        return;
    }
    // An empty key word keeps the one from an earlier call, and later log events go on using it.
    if (!analyticsKeyWord.empty()) panel->analyticsKeyWord = std::string(analyticsKeyWord);
    panel->ShowNewGamesPanel(std::move(actionAfterClose), showMoreGamesWhileNoReady, showPublisherPage);
}

void InterstitalHouseAdPanel::ShowNewGamesPanel(std::function<void()> actionAfterClose,
                                                bool showMoreGamesWhileNoReady, bool showPublisherPage) {
    onCloseCallback = std::move(actionAfterClose);
    const bool ready = SDKManager::GetPreLoadInterstitialAdsInfo(newGamePanelImageSprite, newGamePanelGameLink);
    if (ready && newGamePanelImage) {
        newGamePanelImage->sprite = newGamePanelImageSprite;
        if (setNativeSize) newGamePanelImage->SetNativeSize();
    }
    // The list replaces the panel only when the caller allows it. With ready false and the flag
    // false, the code goes on and opens the panel with its "no ready" items.
    if (!ready && showMoreGamesWhileNoReady) {
        MoreGameButton::OpenMoreGames(showPublisherPage, MoreGameDialogType::SplashMoreGameList, analyticsKeyWord);
        return;
    }
    // The two groups are always set to opposite states, so a change from one showing to the next
    // cannot leave both on.
    ToggleOjectActive(newGameReadyItems, ready);
    ToggleOjectActive(newGameNoReadyItems, !ready);
    initHide = false;
    ToggleOjectActive(itemRoot.get(), true);
    // The text is built inside the lambda, so none is put together when sending is switched off
    // for this panel.
    CheckLogEvent(this, [&] {
        LogItemClickEvent(HouseAdNewsPanel, analyticsKeyWord + "ready:" + (ready ? "True" : "False") +
                                                "GameLink:" + newGamePanelGameLink);
    });
}

void InterstitalHouseAdPanel::OnClickNewGame() {
    // The tap is logged before the link is checked, so a tap with an empty link is logged too.
    CheckLogEvent(this, [&] {
        LogItemClickEvent(HouseAdNewsPanel, analyticsKeyWord + "_OnClickNewGame:" + newGamePanelGameLink);
    });
    if (newGamePanelGameLink.empty()) {
        engine::Log("New Game Panel Game Link : is empty . Should not have this event --> Time " + GameTime());
        return;
    }
    engine::Log("New Game Panel Game Link :(" + newGamePanelGameLink + ") --> Time " + GameTime());
    OpenAllowedLink(newGamePanelGameLink, "New Game Panel");
}

void InterstitalHouseAdPanel::CloseNewGamesPanel() {
    initHide = false;
    ToggleOjectActive(itemRoot.get(), false);
    // Once: a second tap on close, or a close after the next Show set no callback, runs nothing.
    std::function<void()> callback = std::move(onCloseCallback);
    // A moved-from std::function has no guaranteed value, so it is emptied explicitly. This is
    // done before the call because the callback may show the panel again and store a new callback,
    // which must survive.
    onCloseCallback = nullptr;
    if (callback) callback();
}

void InterstitalHouseAdPanel::TogglePanel(bool flag) {
    initHide = false;
    ToggleOjectActive(itemRoot.get(), flag);
}

void InterstitalHouseAdPanel::ToggleOjectActive(engine::GameObject* item, bool flag) {
    // Null entries are skipped, and SetActive is called only for a real change.
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void InterstitalHouseAdPanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items,
                                                bool flag) {
    for (const auto& item : items) ToggleOjectActive(item.get(), flag);
}

void InterstitalHouseAdPanel::Describe(engine::TypeBuilder<InterstitalHouseAdPanel>& t) {
    t.Base<AnalyticsEvent>();
    t.Field("itemRoot", &InterstitalHouseAdPanel::itemRoot);
    t.Field("newGamePanelImage", &InterstitalHouseAdPanel::newGamePanelImage);
    t.Field("setNativeSize", &InterstitalHouseAdPanel::setNativeSize);
    t.Field("newGameReadyItems", &InterstitalHouseAdPanel::newGameReadyItems);
    t.Field("newGameNoReadyItems", &InterstitalHouseAdPanel::newGameNoReadyItems);
    t.Method("OnClickNewGame", &InterstitalHouseAdPanel::OnClickNewGame);
    t.Method("CloseNewGamesPanel", &InterstitalHouseAdPanel::CloseNewGamesPanel);
    t.Method("TogglePanel", &InterstitalHouseAdPanel::TogglePanel);
}
