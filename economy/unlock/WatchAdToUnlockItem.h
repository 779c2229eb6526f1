#pragma once
// The popup of the garage's paint and wheel cells: asks whether to unlock an item, shows its coin
// price and offers coins or a rewarded video; the answer goes back to the asking object as a
// method name. One popup per scene, found on first use; it stays active and is shown and hidden
// by its named tween "WatchAdToUnlockItem" (its hidden look is a scale of 0).
//
// A video answers for the item it was asked for: the target and answer are taken when the video
// starts, so opening the popup for another item meanwhile does not hand that one the unlock.
#include <memory>
#include <string>
#include <string_view>

#include "economy/rewards/RewardShowGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class WatchAdToUnlockItem : public SDKComponent {
public:
    static constexpr std::string_view kTweenName = "WatchAdToUnlockItem";
    static constexpr std::string_view kNoAd = "No Ad Available!\nPlease check your internet connection";

    static inline engine::Ref<WatchAdToUnlockItem> sington;

    engine::Ref<engine::Text> info;
    engine::Ref<engine::Text> itembuyText;
    engine::Ref<engine::GameObject> messTarget;
    std::string buyFunction;
    std::string watchadFunction;
    engine::Ref<engine::Image> buttonimage;
    std::shared_ptr<engine::Sprite> havead;
    std::shared_ptr<engine::Sprite> noad;

    // Null when the scene has no active popup (logged).
    static WatchAdToUnlockItem* AddInfo(engine::GameObject* target, std::string_view info, std::string_view itemtext,
                                        std::string_view buyFunction, std::string_view watchadFunction);
    static void CloseInfo();
    // Whether the popup is up and asking for this object; a closed popup answers nobody.
    static bool IsAsking(const engine::GameObject* target);

    void Close();
    void OnBuy();
    void OnWatchAd();
    void OnRewardAdCompleted() override;

    void Update() override;

    static void Describe(engine::TypeBuilder<WatchAdToUnlockItem>& t);

private:
    bool open_ = false;
    RewardShowGuard show_;
    engine::Ref<engine::GameObject> videoTarget_;
    std::string videoAnswer_;
};
