/*
 * Runs two independent processes on the fuel in the user record. Regeneration compares a stored
 * due time with the wall clock, on creation and then every frame, while draining is a coroutine
 * that waits between steps and burns only while decreaseOil is set. Init must succeed before
 * regeneration runs, since it supplies the period and the due time; without a user record it is
 * tried again each frame. Credits go through one clamped addition, and each re-arm stores the new
 * due time for the next run.
 */
#include "economy/timers/OilAdder.h"

#include <cmath>

#include "core/records/GameDataExtensions.h"
#include "core/Main.h"
#include "economy/timers/CountdownText.h"
#include "economy/timers/GameMode.h"
#include "economy/timers/TimerClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"

namespace {

// Together these give the fallback period: 1800 s / 100 units = 18 s per unit.
constexpr float kDefaultMaxOil = 100.0f;
constexpr float kDefaultOilAddTime = 1800.0f;

std::shared_ptr<UserData> User() {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    return GameDataExtensions::IsNullOrEmpty(user) ? nullptr : user;
}

// Capacity from the record; a capacity of 0 or less (bad data) would make every share infinite,
// so the shipped capacity stands in.
float Capacity(const UserData& user) {
    float capacity = user.MaxOil;
    return std::isfinite(capacity) && capacity > 0.0f ? capacity : kDefaultMaxOil;
}

}  // namespace

OilAdder* OilAdder::GetSington() {
    if (!sington) {
        engine::GameObject* object = engine::GameObject::Create("OilAdderSington");
        engine::DontDestroyOnLoad(object);
        // The return below relies on Awake having run inside AddComponent, as that is where
        // sington is set.
        object->AddComponent<OilAdder>();
    }
    return sington.get();
}

void OilAdder::Awake() {
    // A second timer leaves before Init, so it can't credit the same absence again. Only the
    // component is destroyed, not the object it sits on.
    if (sington && sington.get() != this) {
        engine::Destroy(this);
        return;
    }
    sington = this;
    Init();
}

void OilAdder::Init() {
    if (initialised_) return;
    initialised_ = true;
    std::shared_ptr<UserData> user = User();
    if (!user) {
        if (!waitingForUser_) engine::LogError("OilAdder: no user record; the fuel timer waits for one");
        waitingForUser_ = true;
        // Clearing the flag lets Update call Init again next frame, while waitingForUser_ keeps
        // the error from being logged every time.
        initialised_ = false;
        return;
    }
    // Written as a negation so that NaN is reset to 0 along with negative fuel.
    if (!(user->gameOil >= 0.0f)) {
        engine::LogWarning("OilAdder: stored fuel " + std::to_string(user->gameOil.get()) + " set to 0");
        user->gameOil = 0.0f;
    }
    float capacity = Capacity(*user);
    if (capacity != user->MaxOil)
        engine::LogError("OilAdder: tank capacity " + std::to_string(user->MaxOil.get()) +
                         " is not usable; " + std::to_string(capacity) + " used");
    double fallback = kDefaultOilAddTime / kDefaultMaxOil;
    oneLifeWaitTime = static_cast<float>(
        TimerClock::SanePeriod(static_cast<double>(user->oilAddTime) / capacity, fallback, "Fuel timer"));
    // Despite the name this is the amount for one drain step of 0.1 s. A capacity of 100 and a use
    // time of 50 s give 0.2 per step. The factor has to match waitTimeToCheckDecreaseOil, or the
    // tank will last longer or shorter than oilUseTime.
    DecreaseOilPerSecond = capacity / user->oilUseTime * 0.1f;
    if (engine::Prefs::GetInt(kFirstStartKey, 0) == 0) {
        engine::Prefs::SetInt(kFirstStartKey, 1);
        TimerClock::Arm(lastRemainTime_Oil, oneLifeWaitTime);
    }
    lastLifeTime = TimerClock::LoadDue(lastRemainTime_Oil, oneLifeWaitTime);
    // The credit for the time the game was away is paid now, before any screen reads the tank.
    Regenerate();
}

void OilAdder::Start() {
    StartCoroutine(Drain());
}

void OilAdder::Update() {
    if (!initialised_) Init();
    if (initialised_) Regenerate();
}

void OilAdder::OnDestroy() {
    // A duplicate turned away in Awake also ends up here and must not clear the reference to the
    // timer in use.
    if (sington.get() == this) sington.reset();
}

float OilAdder::OilPesent() {
    std::shared_ptr<UserData> user = User();
    if (!user) return 0.0f;
    if (user->MaxOil == 100.0f) return user->gameOil;
    return user->gameOil / Capacity(*user) * 100.0f;
}

bool OilAdder::OilIsFull() {
    std::shared_ptr<UserData> user = User();
    return user && user->gameOil >= Capacity(*user);
}

bool OilAdder::CanUpdateOil() {
    if (!CanAddOil() && GameMode::IsInFreeMode()) return false;
    return !OilIsFull();
}

bool OilAdder::CanAddOil() {
    return engine::SceneManager::GetActiveScene().name != "ingame";
}

void OilAdder::AddPlayerLife(float i) {
    if (!CanAddOil()) return;
    AddClamped(i);
}

void OilAdder::WatchADsdPlayerLife(float i) {
    AddClamped(i);
}

void OilAdder::AddClamped(float i) {
    std::shared_ptr<UserData> user = User();
    // A tank already above its capacity is left alone; without this test the clamp below would cut
    // the surplus away.
    if (!user || OilIsFull()) return;
    float sum = user->gameOil + i;
    float capacity = Capacity(*user);
    user->gameOil = sum >= capacity ? capacity : sum;
}

void OilAdder::DecreasePLayerLife(float i) {
    std::shared_ptr<UserData> user = User();
    if (!user) return;
    if (user->gameOil > 0.0f) {
        // The last step stops at empty rather than below it.
        user->gameOil = std::max(0.0f, user->gameOil - i);
        // Each step that still finds fuel readies the message again. It goes out on the step after
        // the one that reaches 0: with 0.3 left and 0.2 per step the tank reads 0.1, then 0, and
        // the third step posts. Later steps on an empty tank stay silent until fuel has been added
        // and burnt.
        postOnBuyOil = true;
        return;
    }
    user->gameOil = 0.0f;
    if (postOnBuyOil) {
        postOnBuyOil = false;
        Invoke("DelayPost", 0.1f);
    }
}

void OilAdder::DelayPost() {
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "OnBuyOil");
    // Stops the drain as well, so burning resumes only when decreaseOil is set again.
    decreaseOil = false;
}

void OilAdder::Rearm() {
    // The new period counts from now, not from the old due time, so a started period is lost. At
    // 50.04 s late two units are paid and the remaining 14.04 s are dropped.
    lastLifeTime = TimerClock::Arm(lastRemainTime_Oil, oneLifeWaitTime);
}

void OilAdder::Regenerate() {
    std::shared_ptr<UserData> user = User();
    if (!user) return;
    double period = oneLifeWaitTime;
    double now = TimerClock::Now();
    // A clock set back while the game runs must not hold the next unit back for longer.
    if (lastLifeTime - now > period) Rearm();
    // Positive while the unit is still to come, negative by the seconds it is late. It has to be
    // read after the re-arm above, which may have moved the due time.
    double d = lastLifeTime - now;
    float missing = Capacity(*user) - user->gameOil;
    bool full = OilIsFull();
    if (!full && CanAddOil()) {
        // Being late by more than one period pays every whole period at once; anything from 0 up
        // to exactly one period pays a single unit below.
        if (d < -period) {
            AddPlayerLife(static_cast<float>(std::trunc(std::fabs(d) / period)));
            Rearm();
        } else {
            if (d <= 0.0) {
                AddPlayerLife(1.0f);
                Rearm();
            }
            remainAddoilTime = static_cast<float>(missing * period + d);
        }
        return;
    }
    if (full) {
        // Keeps the next unit after the tank drops below full at most one period away.
        remainAddoilTime = static_cast<float>(missing * period);
        // Re-arming while full throws the lateness away, so time spent with a full tank can't be
        // cashed in as soon as some fuel is burnt.
        if (d <= 0.0) Rearm();
        return;
    }
    // In the driving scene with fuel missing: units that fall due here keep their due time and
    // are paid the first time the timer runs outside the scene.
    remainAddoilTime = static_cast<float>(std::max(0.0, missing * period + d));
}

engine::Routine OilAdder::Drain() {
    while (true) {
        co_await engine::WaitForSeconds(waitTimeToCheckDecreaseOil);
        // The flag is read after each wait, so a press shorter than one interval may burn nothing.
        if (decreaseOil) DecreasePLayerLife(DecreaseOilPerSecond);
    }
}

void OilAdder::SetTime(engine::Text* text, float seconds) {
    if (text) text->text = CountdownText::HoursMinutesSeconds(seconds);
}

void OilAdder::Describe(engine::TypeBuilder<OilAdder>& t) {
    t.Base<SDKComponent>();
    t.Field("oneLifeWaitTime", &OilAdder::oneLifeWaitTime);
    t.Field("remainAddoilTime", &OilAdder::remainAddoilTime);
    t.Field("lastRemainTime_Oil", &OilAdder::lastRemainTime_Oil);
    t.Field("decreaseOil", &OilAdder::decreaseOil);
    t.Field("postOnBuyOil", &OilAdder::postOnBuyOil);
    t.Field("waitTimeToCheckDecreaseOil", &OilAdder::waitTimeToCheckDecreaseOil);
    t.Field("DecreaseOilPerSecond", &OilAdder::DecreaseOilPerSecond);
    t.Method("DelayPost", &OilAdder::DelayPost);
}
