#include "economy/skip/SkipLevelButton.h"

#include "economy/rewards/RewardVideo.h"
#include "economy/skip/LevelSkip.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

void SkipLevelButton::Update() {
    float scale = RewardVideo::IsReady() ? 1.0f : 0.0f;
    transform()->SetLocalScale({scale, scale, scale});
}

void SkipLevelButton::OnClick() {
    show_.Open();
    playedLevel_ = LevelSkip::PlayedLevel();
    RewardVideo::Watch(this);
}

void SkipLevelButton::OnRewardAdCompleted() {
    if (!show_.Take()) {
        engine::LogWarning(
            "SkipLevelButton: a reward with no video asked for, or a second one, skips nothing");
        return;
    }
    LevelSkip::Skip(playedLevel_, true);
}

void SkipLevelButton::Describe(engine::TypeBuilder<SkipLevelButton>& t) {
    t.Base<SDKComponent>();
    t.Method("OnClick", &SkipLevelButton::OnClick);
}
