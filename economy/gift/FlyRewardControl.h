#pragma once
// The flying gift: every `intervalTime` seconds of game time (paused time does not count) a gift
// flies along one of the drawn paths while the gift tune plays. A tap offers it for a rewarded
// video; a watched video runs `watchAdSucceedEvents` (the reward) and ends the show, and the next
// countdown starts.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/spline/Spline.h"

class DialogPanel_FlyReward;
class FlyFollowSpline;

class FlyRewardControl : public engine::Script {
public:
    static constexpr const char* kPlaylistController = "PlaylistController";

    float intervalTime = 120.0f;
    float nowTime = 120.0f;
    bool isShowing = false;
    engine::Ref<engine::GameObject> flyingGift;
    engine::Ref<FlyFollowSpline> flyFollowSpline;
    std::vector<engine::Ref<kits::Spline>> pathList;
    engine::Ref<DialogPanel_FlyReward> dialogPanel_FlyReward;
    engine::Event watchAdSucceedEvents;
    std::string gameBGMusic;
    std::vector<std::string> giftBGMusics{"GIFT"};

    void Start() override { Init(); }
    void Update() override;
    void Init();
    void StartShow();
    void OnClickGift();
    void OnWatchAdSucceed();
    void OnNoAD();
    void ShowOver();
    void Close() { ShowOver(); }
    kits::Spline* RandomGiftPath();
    void ChangeToGiftStateMusic();
    std::string RandomGiftBgMusic();
    void ChangeToNormalMusic();

    static void Describe(engine::TypeBuilder<FlyRewardControl>& t);

private:
    FlyFollowSpline* Follower();
};
