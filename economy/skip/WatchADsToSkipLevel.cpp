#include "economy/skip/WatchADsToSkipLevel.h"

#include "economy/rewards/RewardVideo.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "economy/skip/LevelSkip.h"
#include "engine/reflect/TypeBuilder.h"

void WatchADsToSkipLevel::Start() {
    if (!watchADToSkipLevel) return;
    engine::Ref<WatchADsToSkipLevel> self(this);
    watchADToSkipLevel->finishWatchAdAction = [self] {
        if (self) self->SuccessSkipLevel();
    };
    watchADToSkipLevel->availableActionButton = [self](RewardWatchAdButton* target) {
        if (self) self->OnClickWatchVideo(target);
    };
}

void WatchADsToSkipLevel::OnClickWatchVideo(RewardWatchAdButton* target) {
    playedLevel_ = LevelSkip::PlayedLevel();
    RewardVideo::Watch(target);
}

void WatchADsToSkipLevel::SuccessSkipLevel() {
    LevelSkip::Skip(playedLevel_ >= 0 ? playedLevel_ : LevelSkip::PlayedLevel(), false);
}

void WatchADsToSkipLevel::Describe(engine::TypeBuilder<WatchADsToSkipLevel>& t) {
    t.Base<engine::Script>();
    t.Field("watchADToSkipLevel", &WatchADsToSkipLevel::watchADToSkipLevel);
    t.Method("SuccessSkipLevel", &WatchADsToSkipLevel::SuccessSkipLevel);
}

void ozm::WatchADsToSkipLevel::Describe(engine::TypeBuilder<WatchADsToSkipLevel>& t) {
    t.Base<::WatchADsToSkipLevel>();
}
