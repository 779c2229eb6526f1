#include "economy/rewards/moneyShow.h"

#include "core/Main.h"
#include "core/TimeManager.h"
#include "core/records/UserData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineWaits.h"

engine::Routine moneyShow::DoUpdate() {
    while (true) {
        if (std::shared_ptr<UserData> user = Main::Sington()->GetUserData()) FreashCoins(user->money);
        // Asked each frame, so a pause that starts during the wait does not hold the counter.
        for (float waited = 0.0f; waited < 0.5f; co_await engine::NextFrame{})
            waited += TimeManager::scale() != 0.0f ? engine::Time::deltaTime : engine::Time::unscaledDeltaTime;
    }
}

void moneyShow::Describe(engine::TypeBuilder<moneyShow>& t) {
    t.Base<NumberShowWithAnim>();
}
