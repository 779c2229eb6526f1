/*
 * Sells fuel for a watched video or for cash. Start binds the video button and listens for
 * CheckBuyState, which shows or hides parts by scene and fuel level, while Update rewrites the
 * countdown texts each frame. Both purchases add fuel through WatchADsdPlayerLife and end in
 * OnClose. OilAdder holds the fuel state; the dialog keeps no copy.
 */
#include "economy/dialogs/OilAddCanvas.h"

#include <string>

#include "core/helpers/FloatText.h"
#include "core/records/GameDataExtensions.h"
#include "core/sceneflow/Loading.h"
#include "core/Main.h"
#include "core/sound/SoundSetting.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "economy/timers/OilAdder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"

// Returns null when the template is missing or has no OilAddCanvas; an object already created is
// then destroyed, so no stray one stays in the scene.
OilAddCanvas* OilAddCanvas::Open() {
    engine::GameObject* object = engine::InstantiatePath(kTemplatePath);
    OilAddCanvas* dialog = object ? object->GetComponent<OilAddCanvas>() : nullptr;
    if (!dialog) {
        engine::LogError("OilAddCanvas: template " + std::string(kTemplatePath) + " gives no fuel dialog");
        if (object) engine::Destroy(object);
    }
    return dialog;
}

void OilAddCanvas::Start() {
    if (WatchReward) {
        engine::Ref<OilAddCanvas> self(this);
        WatchReward->finishWatchAdAction = [self] {
            if (self) self->SuccessWatchADs();
        };
        WatchReward->availableActionButton = [self](RewardWatchAdButton* target) {
            if (self) self->OnClickWatchVideo(target);
        };
    }
    CheckBuyState();
    // Paired with RemoveObserver in OnDestroy, without which the center would keep a destroyed
    // dialog registered.
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "CheckBuyState");
    StartFreshData();
}

void OilAddCanvas::Update() {
    FreshTime();
}

void OilAddCanvas::OnDestroy() {
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

// In the "ingame" scene the garage button shows whatever the fuel level. Elsewhere notInGameObj
// shows only while there is room for fuel, so with a full tank neither is active.
void OilAddCanvas::CheckBuyState() {
    bool full = OilAdder::GetSington()->OilIsFull();
    if (watchADsMask) watchADsMask->SetActive(full);
    bool inGame = engine::SceneManager::GetActiveScene().name == "ingame";
    WatchAdButtonWithTwoStates::ToggleActive(garageButton.get(), inGame);
    WatchAdButtonWithTwoStates::ToggleActive(notInGameObj.get(), !inGame && !full);
}

void OilAddCanvas::StartFreshData() {
    if (watchAdAwardPesentText) watchAdAwardPesentText->text = FloatText::Format(watchAdAwardPesent) + "%";
}

// The two labels use different tests: remainTime_OneLife shows 0 whenever the fuel is full, while
// remainTime turns to "Full" only when the remaining time is exactly 0.
void OilAddCanvas::FreshTime() {
    OilAdder* fuel = OilAdder::GetSington();
    float remain = fuel->remainAddoilTime;
    if (remainTime_OneLife) OilAdder::SetTime(remainTime_OneLife.get(), fuel->OilIsFull() ? 0.0f : remain);
    if (remainTime) {
        if (remain == 0.0f)
            remainTime->text = "Full";
        else
            OilAdder::SetTime(remainTime.get(), remain);
    }
}

void OilAddCanvas::OnClickWatchVideo(RewardWatchAdButton* target) {
    RewardVideo::Watch(target);
}

// The fuel is added before OnClose, which destroys the dialog.
void OilAddCanvas::SuccessWatchADs() {
    SoundSetting::PlaySound("Buy");
    OilAdder::GetSington()->WatchADsdPlayerLife(watchAdAwardPesent);
    OnClose();
}

void OilAddCanvas::OnCashBuy() {
    OilAdder* fuel = OilAdder::GetSington();
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    // A refused purchase changes nothing and leaves the dialog open. Money equal to the price is
    // enough: with a price of 500, a balance of 500 passes and ends at 0.
    if (GameDataExtensions::IsNullOrEmpty(user) || fuel->OilIsFull() || user->money < cashPrice) return;
    {
        // Charge and fuel share one transaction so that they are stored together; its scope ends
        // before the sound and the closing.
        engine::PrefsTransaction purchase;
        user->money -= cashPrice;
        fuel->WatchADsdPlayerLife(kCashFuel);
    }
    SoundSetting::PlaySound("Buy");
    OnClose();
}

// Leaves by loading the scene and does not pass through OnClose, so postOnBuyOil is not set on
// this path.
void OilAddCanvas::OnGarage() {
    Loading::LoadScene("Garage", "Loading");
}

// Sets postOnBuyOil on every call, whether or not anything was bought.
void OilAddCanvas::OnClose() {
    if (OilAdder* fuel = OilAdder::GetSington()) fuel->postOnBuyOil = true;
    engine::Destroy(gameObject());
}

void OilAddCanvas::Describe(engine::TypeBuilder<OilAddCanvas>& t) {
    t.Base<SDKComponent>();
    t.Field("WatchReward", &OilAddCanvas::WatchReward);
    t.Field("watchADsMask", &OilAddCanvas::watchADsMask);
    t.Field("remainTime_OneLife", &OilAddCanvas::remainTime_OneLife);
    t.Field("remainTime", &OilAddCanvas::remainTime);
    t.Field("watchAdAwardPesent", &OilAddCanvas::watchAdAwardPesent);
    t.Field("watchAdAwardPesentText", &OilAddCanvas::watchAdAwardPesentText);
    t.Field("garageButton", &OilAddCanvas::garageButton);
    t.Field("notInGameObj", &OilAddCanvas::notInGameObj);
    t.Field("cashPrice", &OilAddCanvas::cashPrice);
    t.Field("cashText", &OilAddCanvas::cashText);
    t.Method("CheckBuyState", &OilAddCanvas::CheckBuyState);
    t.Method("StartFreshData", &OilAddCanvas::StartFreshData);
    t.Method("FreshTime", &OilAddCanvas::FreshTime);
    t.Method("SuccessWatchADs", &OilAddCanvas::SuccessWatchADs);
    t.Method("OnCashBuy", &OilAddCanvas::OnCashBuy);
    t.Method("OnGarage", &OilAddCanvas::OnGarage);
    t.Method("OnClose", &OilAddCanvas::OnClose);
    t.Method("GoShop", &OilAddCanvas::GoShop);
}
