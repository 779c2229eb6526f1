#pragma once
// A map button of the older map screen: picture, name, coin price and lock. Only an unlocked map
// can be chosen, and choosing it turns the page selector to the map's page. A locked map is
// bought with coins after a question, or, when its record offers it, unlocked by a rewarded
// video.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class RewardWatchAdButton;
class SceneData;
class SelectType1;

namespace ozm {

class SceneButton : public SDKComponent {
public:
    static constexpr const char* kAskUnlock = "Do you wanna unlock this MAP?";
    static constexpr const char* kWatchAdUnlock = "Watch Ad To Unlock";  // the record's usd offering a video

    engine::Ref<engine::Text> sceneName;
    engine::Ref<engine::Text> needCoin;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> outLine;
    engine::Ref<engine::GameObject> buyButton;
    std::shared_ptr<SceneData> data;
    engine::Ref<RewardWatchAdButton> WatchADsReward;
    engine::Ref<SelectType1> levelSelct;
    int mapNumber = 0;

    // A key without a record leaves the button empty (logged).
    void LoadData(const std::string& key);
    void OnClickWatchVideo(RewardWatchAdButton* adButton);
    // The unlock a finished video (or a purchase) pays for.
    void SuccessFullyUpgradeCars();
    void FreashSceneChoose();
    void OnClick();
    void OnBuy();
    void BuyYes();
    void GoShop();
    bool Unlocked() const;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<SceneButton>& t);
};

}  // namespace ozm
