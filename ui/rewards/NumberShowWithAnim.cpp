/*
 * Rolls a displayed integer towards each accepted target. FreashCoins is the entry: it stores the
 * target in money, reads the start value back from the text itself and hands both to the DoAnim
 * routine, which writes one number per frame. FreshFlag is the gate between them, lowered when a
 * roll starts and raised by the roll's callback. OnEnable raises it too when a roll was stopped
 * before its callback ran.
 */
#include "ui/rewards/NumberShowWithAnim.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/TimeManager.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "kits/audiokit/AudioManager.h"

namespace {

// Accepts a string only when all of it is a number within int: "-7" gives -7, while "", "+5", "
// 12", "1,000" and "12 coins" give nothing.
std::optional<int> ParsePlainInteger(const std::string& s) {
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

void Show(engine::Text* text, long long number) {
    if (text) text->text = std::to_string(number);
}

// Scaled frame time, or the real one while the time manager holds the game at 0.
float RollDeltaTime() {
    return TimeManager::scale() != 0.0f ? engine::Time::deltaTime : engine::Time::unscaledDeltaTime;
}

}  // namespace

void NumberShowWithAnim::OnEnable() {
    // A roll cut short by deactivation never ran its end: show where it was going and let the
    // next number through.
    if (!FreshFlag && !roll_.IsRunning()) {
        FreshFlag = true;
        Show(text.get(), money);
    }
    // Comes after the repair above, so a DoUpdate that calls FreashCoins finds the gate open.
    StartUpdate();
}

void NumberShowWithAnim::OnDisable() {
    StopUpdate();
}

void NumberShowWithAnim::StartUpdate() {
    update_ = StartCoroutine(DoUpdate());
}

void NumberShowWithAnim::StopUpdate() {
    // Stops the update routine only; a running roll has its own handle and is left alone.
    StopCoroutine(update_);
}

engine::Routine NumberShowWithAnim::DoUpdate() {
    co_await engine::NextFrame{};
}

void NumberShowWithAnim::FreashCoins(int targetNumber) {
    // The number is not queued. If 50 arrives during a roll to 30, it shows only when a caller
    // offers 50 again after the roll.
    if (!FreshFlag) return;
    if (firstEnter) {
        Show(text.get(), targetNumber);
        firstEnter = false;
        money = targetNumber;
        return;
    }
    // Compared with the last target, not with the text, so repeated calls with the same number
    // cost nothing and play no sound.
    if (targetNumber == money) return;
    money = targetNumber;
    std::optional<int> start = text ? ParsePlainInteger(text->text) : std::nullopt;
    if (!start) {
        // Someone else wrote into the text: start over from the number it should show.
        engine::LogWarning(
            "NumberShowWithAnim: the text does not hold a number; showing " + std::to_string(targetNumber),
            this);
        Show(text.get(), targetNumber);
        return;
    }
    // Lowered before the routine starts, so the callback that raises it again comes later in every
    // case.
    FreshFlag = false;
    engine::Ref<NumberShowWithAnim> self(this);
    roll_ = StartCoroutine(DoAnim(text, *start, targetNumber, kRollTime, [self] {
        if (self) self->FreshFlag = true;
    }));
    kits::AudioManager::Instance()->PlaySound("GetReward", 1.0f);
}

engine::Routine NumberShowWithAnim::DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time,
                                           std::function<void()> callback) {
    // Widened before subtracting: from -2000000000 to 2000000000 the change is 4000000000, which
    // an int cannot hold.
    const long long change = static_cast<long long>(to) - from;
    float timer = 0.0f;
    // A time of 0 still makes one pass, with progress 1; a negative time skips the loop and goes
    // straight to the final Show.
    while (timer <= time) {
        timer += RollDeltaTime();
        // The last step may overshoot the roll's time; the number never passes its target.
        const double progress = time > 0.0f ? std::min(1.0, static_cast<double>(timer) / time) : 1.0;
        // From 100 to 200 over one second, a timer of 0.25 shows 0.25 * 100 + 100 = 125. Fractions
        // are cut towards zero, so 11.5 shows as 11 and -2.5 as -2.
        Show(numberText.get(),
             static_cast<long long>(std::trunc(progress * static_cast<double>(change) + from)));
        co_await engine::NextFrame{};
    }
    Show(numberText.get(), to);
    if (callback) callback();
}

engine::Routine NumberShowWithAnim::RoutineUtil::WaitForRealSeconds(float time) {
    // The end is fixed once, so uneven frames add no drift; the wait can overrun by the rest of a
    // frame.
    const double end = engine::Time::realtimeSinceStartup() + time;
    while (engine::Time::realtimeSinceStartup() < end) co_await engine::NextFrame{};
}

void NumberShowWithAnim::Describe(engine::TypeBuilder<NumberShowWithAnim>& t) {
    t.Base<engine::Script>();
    t.Field("text", &NumberShowWithAnim::text);
    t.Field("money", &NumberShowWithAnim::money);
    t.Field("firstEnter", &NumberShowWithAnim::firstEnter);
    t.Field("FreshFlag", &NumberShowWithAnim::FreshFlag);
    t.Method("FreashCoins", &NumberShowWithAnim::FreashCoins);
    t.Method("StartUpdate", &NumberShowWithAnim::StartUpdate);
    t.Method("StopUpdate", &NumberShowWithAnim::StopUpdate);
}
