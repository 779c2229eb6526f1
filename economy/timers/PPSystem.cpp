/*
 * Keeps the stamina points in memory, mirrors them into the user record and adds points as due
 * times pass. Instance builds the timer and runs Init, which loads the record and the stored due
 * time; from then on Update calls Regenerate each frame. The due time lives in Prefs under its own
 * key, apart from the points.
 */
#include "economy/timers/PPSystem.h"

#include <algorithm>
#include <cmath>

#include "core/records/GameDataExtensions.h"
#include "core/Main.h"
#include "economy/timers/CountdownText.h"
#include "economy/timers/TimerClock.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

constexpr double kDefaultPeriod = 360.0;

// An absent and an empty record both come back as null, so callers need a single test.
std::shared_ptr<UserData> User() {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    return GameDataExtensions::IsNullOrEmpty(user) ? nullptr : user;
}

// nowPP + add, capped at the capacity without overflowing on a very long absence.
int Capped(int now, double add, int capacity) {
    double sum = static_cast<double>(now) + add;
    return sum >= capacity ? capacity : static_cast<int>(sum);
}

}  // namespace

PPSystem* PPSystem::Instance() {
    if (!single) {
        engine::GameObject* object = engine::GameObject::Create("PPSystem");
        single = object->AddComponent<PPSystem>();
        single->Init();
    }
    return single.get();
}

void PPSystem::Init() {
    std::shared_ptr<UserData> user = User();
    if (!user) {
        engine::LogError("PPSystem: no user record, stamina stays at " + std::to_string(nowPP));
        return;
    }
    nowPP = user->gamePP;
    maxPP = user->maxPP;
    onePPAddTime =
        static_cast<float>(TimerClock::SanePeriod(user->ppAddTime, kDefaultPeriod, "Stamina timer"));
    if (nowPP < 0) {
        engine::LogWarning("PPSystem: stored stamina " + std::to_string(nowPP) + " set to 0");
        nowPP = 0;
        SaveData();
    }
    // Arming on the very first start gives LoadDue below a due time to read, instead of a missing
    // one to warn about and mend.
    if (engine::Prefs::GetInt(kFirstStartKey, 0) == 0) {
        engine::Prefs::SetInt(kFirstStartKey, 1);
        TimerClock::Arm(kDueTimeKey, onePPAddTime);
    }
    lastTime_AddPP = TimerClock::LoadDue(kDueTimeKey, onePPAddTime);
    Regenerate();
}

void PPSystem::Update() {
    Regenerate();
}

void PPSystem::OnDestroy() {
    // A second instance being destroyed must not clear the reference to the registered one.
    if (single.get() == this) single.reset();
}

void PPSystem::Regenerate() {
    double period = onePPAddTime;
    double now = TimerClock::Now();
    // If the clock is set back while the game runs, the due time would lie too far ahead;
    // re-arming limits the wait to one period.
    if (lastTime_AddPP - now > period) lastTime_AddPP = TimerClock::Arm(kDueTimeKey, period);
    double d = lastTime_AddPP - now;
    nowTime = static_cast<float>(d);
    if (d <= 0.0) {
        // Reaching the due time earns one point, and each further whole period another: 800 s late
        // with a 360 s period gives 1 + 2 = 3.
        nowPP = Capped(nowPP, 1.0 + std::trunc(std::fabs(d) / period), maxPP);
        SaveData();
        lastTime_AddPP = TimerClock::Arm(kDueTimeKey, period);
    }
    std::shared_ptr<UserData> user = User();
    int missing = user ? user->maxPP - user->gamePP : maxPP - nowPP;
    // The next point needs nowTime and the others a full period each: 100 s to go with 3 missing
    // at 360 s gives 100 + 2 × 360 = 820 s.
    remainAddTime = nowTime + static_cast<float>(period) * static_cast<float>(missing - 1);
}

bool PPSystem::UsePP(int value) {
    if (value > nowPP) {
        engine::Log("PPSystem: " + std::to_string(value) + " stamina wanted, " + std::to_string(nowPP) +
                    " left");
        return false;
    }
    nowPP -= value;
    SaveData();
    return true;
}

void PPSystem::AddPP(int value) {
    nowPP = std::min(maxPP, nowPP + value);
    SaveData();
}

void PPSystem::AddByWatchAd(int hundredPercent) {
    std::shared_ptr<UserData> user = User();
    if (!user) return;
    // Rounded up, so 25 % of a capacity of 10 gives 3 points.
    int n = static_cast<int>(std::ceil(hundredPercent / 100.0 * user->maxPP));
    // A live timer has to be credited through nowPP: a change to the record alone would be
    // overwritten by its next SaveData. Without a timer the record is changed directly, and the
    // next Init loads it.
    if (single) {
        single->nowPP = std::min(single->maxPP, single->nowPP + n);
        single->SaveData();
        return;
    }
    user->gamePP += n;
    if (user->gamePP > user->maxPP) user->gamePP = user->maxPP.get();
}

void PPSystem::SaveData() {
    std::shared_ptr<UserData> user = User();
    if (!user) {
        engine::LogError("PPSystem: no user record, stamina not stored");
        return;
    }
    user->gamePP = nowPP;
}

std::string PPSystem::GetTime() const {
    return CountdownText::MinutesSeconds(remainAddTime);
}

void PPSystem::Describe(engine::TypeBuilder<PPSystem>& t) {
    t.Base<engine::Script>();
    t.Field("nowPP", &PPSystem::nowPP);
    t.Field("maxPP", &PPSystem::maxPP);
    t.Field("onePPAddTime", &PPSystem::onePPAddTime);
    t.Method("SaveData", &PPSystem::SaveData);
}
