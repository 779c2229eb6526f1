#pragma once
// A button whose look follows interstitial readiness: its "available" objects while an
// interstitial (of its kind, or of any kind) can show, its "not available" objects otherwise. The
// look changes only when the answer does.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "services/SDKManager.h"

class InterstitialAdStateButton : public engine::Script {
public:
    SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    bool autoDetectAdStateAndChangeType = true;
    std::vector<engine::Ref<engine::GameObject>> availableStateItems;
    std::vector<engine::Ref<engine::GameObject>> noAvailableStateItems;

    bool adStateFlag = false;
    bool preAdStateFalg = true;
    bool isInterstitialAdReadyFlag = false;
    bool isInterstitialHouseAdReadyFlag = false;
    bool isFullScreenInterstitialHouseAdReadyFlag = false;

    void Start() override;
    void Update() override;

    bool DetectAdState();
    void SetAdState(bool flag);
    void SetAdState() { SetAdState(adStateFlag); }
    void CheckAdState();
    void ShowInterstitialAds();

    static void Describe(engine::TypeBuilder<InterstitialAdStateButton>& t);
};
