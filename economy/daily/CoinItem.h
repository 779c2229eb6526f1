#pragma once
// A daily-bonus day with a coin label: the amounts fly up as reward labels, a mark shows a taken
// day, an offer shows the video reward, and a sound plays when a reward is paid.
#include <memory>

#include "engine/resources/AudioClip.h"

#include "economy/daily/OneDayItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class Text;
}  // namespace engine
class GetRewardAnim;

class CoinItem : public OneDayItem {
public:
    engine::Ref<engine::GameObject> ADRewardShow;
    engine::Ref<engine::GameObject> hasGotRewardShow;
    std::shared_ptr<engine::AudioClip> sound;
    engine::Ref<engine::AudioSource> getRewardsAudio;
    engine::Ref<engine::Text> nomalReward;
    engine::Ref<engine::Text> ADReward;
    engine::Ref<GetRewardAnim> nomalRewardAnim;
    engine::Ref<GetRewardAnim> ADsRewardAnim;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> dayText;

    void Int() override;
    void GetNomalReward(std::function<void()> callBack) override;
    void GetADsReward(std::function<void()> callBack) override;
    void SetGetNomalReward(bool) override {}
    void SetWatchAds() override;
    void SetToHasGet() override;
    void SetTodayChoosed() override;
    void InvokeRewardEvent(bool nomalReward, bool watchAdsReward) override;

    static void Describe(engine::TypeBuilder<CoinItem>& t);

private:
    void AfterLabel(GetRewardAnim* label, std::function<void()> callBack);
};
