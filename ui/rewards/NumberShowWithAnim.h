#pragma once
// An integer shown in a text that rolls from the old to the new value in one second, with the
// sound "GetReward", whenever a new number arrives. The coin counter derives from it and feeds
// it the player's coins. The roll keeps going while the game is paused: it takes the unscaled
// frame time whenever the time manager's scale is 0.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

class NumberShowWithAnim : public engine::Script {
public:
    static constexpr float kRollTime = 1.0f;

    engine::Ref<engine::Text> text;
    int money = 232;         // the last target number; overwritten by the first FreashCoins
    bool firstEnter = true;  // the next FreashCoins writes its number without rolling
    bool FreshFlag = true;   // false while a roll runs; FreashCoins is ignored then

    // Enabling starts the update routine (the subclass's DoUpdate), disabling stops it.
    void OnEnable() override;
    void OnDisable() override;
    void StartUpdate();
    void StopUpdate();
    // The update routine; the base waits one frame and ends.
    virtual engine::Routine DoUpdate();

    // Shows or rolls to `targetNumber`; dropped while a roll runs.
    void FreashCoins(int targetNumber);
    // Rolls `numberText` from `from` to `to` over `time` seconds, then shows `to` exactly and
    // calls `callback` (may be empty).
    static engine::Routine DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time,
                                  std::function<void()> callback);

    struct RoutineUtil {
        // Ends once `time` seconds of real time have passed; at once for 0 or less.
        static engine::Routine WaitForRealSeconds(float time);
    };

    static void Describe(engine::TypeBuilder<NumberShowWithAnim>& t);

private:
    engine::RoutineHandle update_;
    engine::RoutineHandle roll_;
};
