#pragma once
// Banner test panel: drop-down lists choose the size, the position and the house-banner option of
// one banner component, and every choice reloads the banner so the change shows at once.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class DropDownItem;
class SDKBannerAdComponent;

class SDKBannarTest : public engine::Script {
public:
    engine::Ref<SDKBannerAdComponent> bannerLoader;
    std::vector<engine::Ref<DropDownItem>> bannerSizeTypeItemList;
    std::vector<engine::Ref<DropDownItem>> positionTypeItemList;
    std::vector<engine::Ref<DropDownItem>> bannerPromotOptionTypeItemList;

    void Start() override { InitFoldItems(); }

    void InitFoldItems();
    void ChangeBannerSizeType(DropDownItem* item);
    void ChangeLayoutPosition(DropDownItem* item);
    void ChangeBannerPromotOptionType(DropDownItem* item);
    void CloseBannerAd();
    void ShowBannerAd();

    static void Describe(engine::TypeBuilder<SDKBannarTest>& t);

private:
    bool RequireLoader(const char* action);
    template <class E>
    void ChangeOption(DropDownItem* item, E& option, const std::vector<engine::Ref<DropDownItem>>& lists);
};
