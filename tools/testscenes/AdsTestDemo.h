#pragma once
// Ad console: buttons for every ad operation of the services, toggles for the ad wrapper's
// switches, and a scrolling log of the wrapper's trace lines and of rewards received.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Toggle;
}
class AdNetworkManager;
class ScrollableText;

class AdsTestDemo : public SDKComponent {
public:
    engine::Ref<ScrollableText> console;
    engine::Ref<AdNetworkManager> manager;
    engine::Ref<engine::Toggle> networkDebugLog;
    engine::Ref<engine::Toggle> autoRefetch;
    engine::Ref<engine::Toggle> showHouseadWhileNoAds;

    void Start() override;
    void OnDisable() override;

    void ToggleAutoFetch(bool flag);
    void ToggleShowHouseAdsWhileNoInterstitialAd(bool flag);
    void ToggleNetworkDebug(bool flag);
    void ValidateIntegration();
    void FetchAds();
    void ShowBannerAd();
    void DisplayBanenrWithoutLoad();
    void LoadBannerAd();
    void HideBannerAd();
    void DestoryBanner();
    void ShowInterstitialAd();
    void ShowInterstitialHouseAd();
    void ShowRewardVideo();
    void OnRewardAdCompleted() override;
    void Append(std::string_view text);

    static void Describe(engine::TypeBuilder<AdsTestDemo>& t);

private:
    // The wrapper has one trace hook: the console chains in front of whoever held it and gives
    // it back when it goes.
    bool listening_ = false;
    std::function<void(const std::string&)> previousLog_;
};
