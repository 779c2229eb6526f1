/*
 * Alternates between a countdown and a show, with `isShowing` as the switch. Update counts
 * `nowTime` down and calls StartShow, which swaps the music, reveals the gift and sends the
 * follower along a random path. The countdown then stands still until ShowOver hides the gift,
 * refills `nowTime` and restores the music. A tap goes through the dialog, whose callbacks lead
 * back to OnWatchAdSucceed or OnNoAD.
 */
#include "economy/gift/FlyRewardControl.h"

#include <algorithm>

#include "economy/gift/DialogPanel_FlyReward.h"
#include "economy/gift/FlyFollowSpline.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/audiokit/PlaylistController.h"
#include "services/AnalyticsEvent.h"

namespace {
std::string GameTime() { return std::to_string(engine::Time::time); }
}  // namespace

FlyFollowSpline* FlyRewardControl::Follower() {
    // Looked up among the children when none is assigned, then kept; the result can still be null,
    // so callers test it.
    if (!flyFollowSpline) flyFollowSpline = GetComponentInChildren<FlyFollowSpline>(true);
    return flyFollowSpline.get();
}

void FlyRewardControl::Init() {
    // Empty slots go first, since RandomGiftPath counts the list's size and would otherwise be
    // able to draw a null path.
    pathList.erase(std::remove_if(pathList.begin(), pathList.end(), [](const auto& p) { return !p; }), pathList.end());
    Follower();
    if (flyingGift && flyingGift->activeSelf()) flyingGift->SetActive(false);
    nowTime = intervalTime;
}

void FlyRewardControl::Update() {
    // A show has no time limit here: while it lasts `nowTime` is left alone, so a second show
    // cannot start over the first.
    if (isShowing) return;
    if (nowTime <= 0.0f)
        StartShow();
    else
        nowTime -= engine::Time::deltaTime;
}

void FlyRewardControl::StartShow() {
    ChangeToGiftStateMusic();
    if (flyingGift) flyingGift->SetActive(true);
    isShowing = true;
    kits::Spline* path = RandomGiftPath();
    if (FlyFollowSpline* follower = Follower()) {
        // The path must be set before ReStart, which looks at `Spline` to decide whether to wait
        // for it or to go on without one.
        follower->Spline = path;
        follower->ReStart();
    }
    AnalyticsEvent::LogEventName("Fly Git StartShow");
    engine::Log(gameObject()->name + " StartShow " + (path ? path->gameObject()->name : std::string()) +
                    " --> Time " + GameTime(),
                this);
}

// Entry r mod k for r in [0, 100 k): every path, never one past the list.
kits::Spline* FlyRewardControl::RandomGiftPath() {
    const int k = static_cast<int>(pathList.size());
    // With no paths the follower keeps the spline it already has, so StartShow hands that same one
    // back to it; the modulo below also needs k above zero.
    if (k == 0) {
        engine::LogError("Empty Gift path", this);
        FlyFollowSpline* follower = Follower();
        return follower ? follower->Spline.get() : nullptr;
    }
    // The range is a multiple of k, so each index is equally likely: with 3 paths the draw is 0 to
    // 299, and 257 gives 257 % 3 = 2, the last path.
    return pathList[engine::Random::Range(0, 100 * k) % k].get();
}

void FlyRewardControl::ChangeToGiftStateMusic() {
    kits::PlaylistController* music = kits::PlaylistController::Find(kPlaylistController);
    if (!music) return;
    // Stored before the switch, because RandomGiftBgMusic leaves this name out of its choices and
    // ChangeToNormalMusic needs it to go back.
    gameBGMusic = music->startPlaylistName;
    music->StartPlaylist(RandomGiftBgMusic());
}

std::string FlyRewardControl::RandomGiftBgMusic() {
    std::vector<std::string> choices;
    for (const std::string& name : giftBGMusics)
        if (name != gameBGMusic) choices.push_back(name);
    // When the list is empty or holds just the current playlist, that playlist is started again.
    if (choices.empty()) return gameBGMusic;
    const int k = static_cast<int>(choices.size());
    return choices[engine::Random::Range(0, 100 * k) % k];
}

void FlyRewardControl::ChangeToNormalMusic() {
    if (kits::PlaylistController* music = kits::PlaylistController::Find(kPlaylistController))
        music->StartPlaylist(gameBGMusic);
    gameBGMusic.clear();
}

void FlyRewardControl::ShowOver() {
    engine::Log(gameObject()->name + " ShowOver --> Time " + GameTime(), this);
    if (flyingGift) flyingGift->SetActive(false);
    isShowing = false;
    nowTime = intervalTime;
    ChangeToNormalMusic();
}

void FlyRewardControl::OnClickGift() {
    if (dialogPanel_FlyReward) {
        // The dialog keeps the callbacks until the player answers, so they hold a Ref and test it
        // in case this object is gone by then.
        engine::Ref<FlyRewardControl> self(this);
        dialogPanel_FlyReward->ShowInfo(
            "Get a gift by watching a short video!", nullptr, false,
            [self] {
                if (self) self->OnWatchAdSucceed();
            },
            [self] {
                if (self) self->OnNoAD();
            },
            nullptr);
    }
    AnalyticsEvent::LogEventName("Fly Git On Click Gift");
}

void FlyRewardControl::OnWatchAdSucceed() {
    // The reward listeners run while the show is still on; ShowOver then hides the gift and starts
    // the next countdown.
    watchAdSucceedEvents.Invoke();
    ShowOver();
    AnalyticsEvent::LogEventName("Fly Git OnWatchAdSucceed");
}

void FlyRewardControl::OnNoAD() {
    // Only a tip is shown: `isShowing` stays set and the gift stays out, so the player can tap it
    // again.
    if (dialogPanel_FlyReward)
        dialogPanel_FlyReward->ShowInfo(DialogPanel_FlyReward::kNoAd, nullptr, true, nullptr, nullptr, nullptr);
}

void FlyRewardControl::Describe(engine::TypeBuilder<FlyRewardControl>& t) {
    t.Base<engine::Script>();
    t.Field("intervalTime", &FlyRewardControl::intervalTime);
    t.Field("nowTime", &FlyRewardControl::nowTime);
    t.Field("flyingGift", &FlyRewardControl::flyingGift);
    t.Field("flyFollowSpline", &FlyRewardControl::flyFollowSpline);
    t.Field("pathList", &FlyRewardControl::pathList);
    t.Field("dialogPanel_FlyReward", &FlyRewardControl::dialogPanel_FlyReward);
    t.Field("watchAdSucceedEvents", &FlyRewardControl::watchAdSucceedEvents);
    t.Field("giftBGMusics", &FlyRewardControl::giftBGMusics);
    t.Method("Init", &FlyRewardControl::Init);
    t.Method("StartShow", &FlyRewardControl::StartShow);
    t.Method("OnClickGift", &FlyRewardControl::OnClickGift);
    t.Method("OnWatchAdSucceed", &FlyRewardControl::OnWatchAdSucceed);
    t.Method("OnNoAD", &FlyRewardControl::OnNoAD);
    t.Method("ShowOver", &FlyRewardControl::ShowOver);
    t.Method("Close", &FlyRewardControl::Close);
}
