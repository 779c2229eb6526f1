#pragma once
// The daily bonus's owner-routed video button: texts and an image as its looks (the image always
// at its sprite's size), hooks taking this button, and the no-ad tip depending on
// showNoVailableAdDialog alone.
#include "economy/rewards/RoutedRewardButton.h"

class RewardWatchAdButtonItem : public RoutedRewardButtonOf<RewardWatchAdButtonItem> {
public:
    static void Describe(engine::TypeBuilder<RewardWatchAdButtonItem>& t);
};
