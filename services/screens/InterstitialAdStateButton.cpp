/*
 * Polls SDKManager each frame and swaps two groups of objects when the answer changes. Start
 * applies the first answer without comparing; after that Update goes through CheckAdState, which
 * calls SetAdState only if the new answer differs from preAdStateFalg. The readiness flags hold
 * the last values read.
 */
#include "services/screens/InterstitialAdStateButton.h"

#include "engine/reflect/TypeBuilder.h"

namespace {

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool active) {
    for (const auto& item : items)
        if (item && item->activeSelf() != active) item->SetActive(active);
}

}  // namespace

void InterstitialAdStateButton::Start() {
    SetAdState(DetectAdState());
}

void InterstitialAdStateButton::Update() {
    CheckAdState();
}

bool InterstitialAdStateButton::DetectAdState() {
    SDKManager* sdk = SDKManager::Instance();
    // Without a manager the answer is "not available", and the three flags keep their earlier
    // values.
    if (!sdk) return false;
    isInterstitialAdReadyFlag = sdk->IsInterstitialAdReady();
    isInterstitialHouseAdReadyFlag = sdk->IsInterstitialHouseAdReady();
    isFullScreenInterstitialHouseAdReadyFlag = sdk->IsFullScreenInterstitialHouseAdReady();
    // In this mode adType is ignored here: one ready kind out of the three is enough.
    if (autoDetectAdStateAndChangeType)
        return isInterstitialAdReadyFlag || isInterstitialHouseAdReadyFlag || isFullScreenInterstitialHouseAdReadyFlag;
    switch (adType) {
        case SDKManager::InterstitialAdsType::InterstitialHouseAd:
            return isInterstitialHouseAdReadyFlag;
        case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd:
            return isFullScreenInterstitialHouseAdReadyFlag;
        case SDKManager::InterstitialAdsType::InterstitialAd:
            return isInterstitialAdReadyFlag;
    }
    // Reached only if adType holds a value outside the three cases.
    return false;
}

void InterstitialAdStateButton::SetAdState(bool flag) {
    adStateFlag = flag;
    // Records what is on screen now, so the next CheckAdState compares against it and leaves the
    // objects alone while the answer stays the same.
    preAdStateFalg = flag;
    SetActive(availableStateItems, flag);
    SetActive(noAvailableStateItems, !flag);
}

void InterstitialAdStateButton::CheckAdState() {
    adStateFlag = DetectAdState();
    if (adStateFlag != preAdStateFalg) SetAdState(adStateFlag);
}

void InterstitialAdStateButton::ShowInterstitialAds() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}

void InterstitialAdStateButton::Describe(engine::TypeBuilder<InterstitialAdStateButton>& t) {
    t.Base<engine::Script>();
    t.Field("adType", &InterstitialAdStateButton::adType);
    t.Field("autoDetectAdStateAndChangeType", &InterstitialAdStateButton::autoDetectAdStateAndChangeType);
    t.Field("availableStateItems", &InterstitialAdStateButton::availableStateItems);
    t.Field("noAvailableStateItems", &InterstitialAdStateButton::noAvailableStateItems);
    t.Method("ShowInterstitialAds", &InterstitialAdStateButton::ShowInterstitialAds);
}
