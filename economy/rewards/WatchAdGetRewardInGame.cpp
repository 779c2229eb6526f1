#include "economy/rewards/WatchAdGetRewardInGame.h"

#include "economy/rewards/NoAdMessage.h"
#include "economy/timers/CountdownText.h"
#include "engine/reflect/TypeBuilder.h"

void WatchAdGetRewardInGame::OnNoAD() {
    NoAdMessage::Show(gameObject());
}

std::string WatchAdGetRewardInGame::Countdown(double seconds) const {
    return CountdownText::ShortMinutesSeconds(static_cast<float>(seconds));
}

void WatchAdGetRewardInGame::Describe(engine::TypeBuilder<WatchAdGetRewardInGame>& t) {
    t.Base<WatchAdGetReward>();
    t.Method("OnNoAD", &WatchAdGetRewardInGame::OnNoAD);
}
