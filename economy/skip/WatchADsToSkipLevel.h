#pragma once
// Drives an owner-routed video button to skip the level: a tap with a video ready asks for the
// video with the button as target, and its completed view skips the level being played then.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class RewardWatchAdButton;

class WatchADsToSkipLevel : public engine::Script {
public:
    engine::Ref<RewardWatchAdButton> watchADToSkipLevel;

    void Start() override;
    void OnClickWatchVideo(RewardWatchAdButton* target);
    void SuccessSkipLevel();

    static void Describe(engine::TypeBuilder<WatchADsToSkipLevel>& t);

private:
    int playedLevel_ = -1;
};

namespace ozm {

// The same offer as it sits on the newer screens.
class WatchADsToSkipLevel : public ::WatchADsToSkipLevel {
public:
    static void Describe(engine::TypeBuilder<WatchADsToSkipLevel>& t);
};

}  // namespace ozm
