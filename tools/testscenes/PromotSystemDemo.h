#pragma once
// Cross-promotion test panel: switch the promotion client's platform and bundle (each forces a
// fresh start of the client), place the house banner, toggle culling of installed games, show
// the house interstitial and the more-games list, and send a mail link.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine
namespace PromotSystem {
class PromotSystemManagers;
}
class DropDownItem;
class SDKBannerAdComponent;

class PromotSystemDemo : public engine::Script {
public:
    // Seconds of real time between the panel's start and filling its controls, so the client
    // has started and read its stored platform and bundle.
    static constexpr float kInitItemsDelay = 1.0f;

    engine::Ref<PromotSystem::PromotSystemManagers> manager;
    engine::Ref<DropDownItem> platform;
    engine::Ref<DropDownItem> bundleDrowDown;
    engine::Ref<DropDownItem> bannerType;
    engine::Ref<DropDownItem> bannerPosition;
    engine::Ref<engine::InputField> bundleInput;
    engine::Ref<engine::InputField> startHead;
    engine::Ref<engine::InputField> targetEmail;
    engine::Ref<SDKBannerAdComponent> bannerAdItem;
    engine::Ref<engine::Toggle> CullInstallFlagToggle;

    void Start() override;

    void InitItems();
    void ChangePlatform(DropDownItem* item);
    void Init();
    void AddBundle();
    void ChangeBundle(DropDownItem* item);
    void ChangeBundle(const std::string& bundle);
    void ChangeBannerType(DropDownItem* item);
    void ChangeBannerPosition(DropDownItem* item);
    void CheckReload();
    void HideBannerAd();
    void ShowBannerAd();
    void ShowInterstitialAds();
    void MoreGamesList_InitWithCheckTimeout();
    void MoreGameList_ShowWithDelay();
    void MoreGameList_ShowAndCheck(bool forceTimeOut);
    void ShowTip(const std::string& info);
    void SendEmail();

    static void Describe(engine::TypeBuilder<PromotSystemDemo>& t);

private:
    void ChangeBundleByName(std::string bundle) { ChangeBundle(bundle); }
    void ShowTipBound(std::string info) { ShowTip(info); }
    bool RequireBannerItem();
};
