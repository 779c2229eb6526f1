/*
 * Opens the stamina refill dialog, keeps its countdown current and turns a finished video or a
 * coin payment into points. Start hands two callbacks to the video button: a click goes on to
 * RewardVideo::Watch, and a finished video comes back through SuccessWatchADs, which stores the
 * points, raises OnAddSucceed and closes. OnCashBuy makes the same kind of capped refill but
 * neither raises the event nor closes, so a waiting retry isn't run by a coin purchase.
 */
#include "economy/dialogs/PPAdderCanvas.h"

#include <algorithm>
#include <string>

#include "core/records/GameDataExtensions.h"
#include "core/Main.h"
#include "core/sound/SoundSetting.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "economy/timers/PPSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "ui/panels/WidgetManager.h"

PPAdderCanvas* PPAdderCanvas::Open(std::function<void()> onAddSucceed) {
    engine::GameObject* object = engine::InstantiatePath(kTemplatePath);
    PPAdderCanvas* dialog = object ? object->GetComponent<PPAdderCanvas>() : nullptr;
    if (!dialog) {
        engine::LogError("PPAdderCanvas: template " + std::string(kTemplatePath) +
                         " gives no stamina dialog");
        // The template can load and still lack the component; its object is then destroyed so that
        // no dead dialog stays in the scene.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    if (onAddSucceed) dialog->OnAddSucceed.AddListener(std::move(onAddSucceed));
    return dialog;
}

// A missing PPSystem takes the same path as too few points. On false the caller must not start the
// level itself: `retry` carries on later.
bool PPAdderCanvas::UsePPOrOffer(int points, std::function<void()> retry) {
    PPSystem* stamina = PPSystem::Instance();
    if (stamina && stamina->UsePP(points)) return true;
    Open(std::move(retry));
    return false;
}

void PPAdderCanvas::Start() {
    if (WatchReward) {
        // Both callbacks capture a Ref and test it when they run, since the dialog may have closed
        // by then.
        engine::Ref<PPAdderCanvas> self(this);
        WatchReward->finishWatchAdAction = [self] {
            if (self) self->SuccessWatchADs();
        };
        WatchReward->availableActionButton = [self](RewardWatchAdButton* target) {
            if (self) self->OnClickWatchVideo(target);
        };
    }
    if (cashText) cashText->text = std::to_string(cashPrice);
}

void PPAdderCanvas::Update() {
    if (!remainTime) return;
    PPSystem* stamina = PPSystem::Instance();
    remainTime->text = stamina && stamina->nowPP < stamina->maxPP ? stamina->GetTime() : "Full";
}

void PPAdderCanvas::OnClickWatchVideo(RewardWatchAdButton* target) {
    RewardVideo::Watch(target);
}

void PPAdderCanvas::SuccessWatchADs() {
    if (PPSystem* stamina = PPSystem::Instance()) {
        engine::PrefsTransaction purchase;
        // The cap drops the excess: with maxPP 30, 25 points plus 10 become 30, not 35.
        stamina->nowPP = std::min(stamina->maxPP, stamina->nowPP + kVideoPoints);
        stamina->SaveData();
    }
    // The transaction ended with the block above, so listeners run after the refill is saved and
    // before the dialog is destroyed.
    OnAddSucceed.Invoke();
    OnClose();
}

void PPAdderCanvas::OnCashBuy() {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (GameDataExtensions::IsNullOrEmpty(user)) return;
    if (user->gamePP == user->maxPP || user->money < cashPrice) return;
    PPSystem* stamina = PPSystem::Instance();
    // Checked before any coins are taken, so nobody pays when there is no PPSystem to receive the
    // points.
    if (!stamina) return;
    {
        engine::PrefsTransaction purchase;
        user->money -= cashPrice;
        stamina->nowPP = std::min(stamina->maxPP, stamina->nowPP + kCashPoints);
        stamina->SaveData();
    }
    SoundSetting::PlaySound("Buy");
}

// The shop opens over the panel below, which hides and stops taking input; the dialog stays.
void PPAdderCanvas::GoShop() {
    using Norvik::Widget::WidgetManager;
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) {
        engine::LogWarning("PPAdderCanvas: no panel stack in this scene, so no shop");
        return;
    }
    stack->Push(Norvik::Widget::WidgetName::ShopPanel, true, true, false, false, true);
}

void PPAdderCanvas::OnClose() {
    engine::Destroy(gameObject());
}

void PPAdderCanvas::Describe(engine::TypeBuilder<PPAdderCanvas>& t) {
    t.Base<SDKComponent>();
    t.Field("WatchReward", &PPAdderCanvas::WatchReward);
    t.Field("remainTime", &PPAdderCanvas::remainTime);
    t.Field("OnAddSucceed", &PPAdderCanvas::OnAddSucceed);
    t.Field("cashPrice", &PPAdderCanvas::cashPrice);
    t.Field("cashText", &PPAdderCanvas::cashText);
    t.Method("SuccessWatchADs", &PPAdderCanvas::SuccessWatchADs);
    t.Method("OnCashBuy", &PPAdderCanvas::OnCashBuy);
    t.Method("GoShop", &PPAdderCanvas::GoShop);
    t.Method("OnClose", &PPAdderCanvas::OnClose);
}
