#pragma once
// What the fuel-aware pedal needs of the game mode and the fuel timer: whether free ride is the
// chosen mode, the fuel timer's consumption flag and the fuel level in percent. The mode and the
// fuel timer belong to other parts of the game, which set these when they start; until then the
// pedal sees the career (no fuel use) and a full tank.
#include <functional>

class PedalFuel {
public:
    static inline std::function<bool()> isInFreeMode;
    static inline std::function<void(bool)> setDecreaseOil;
    static inline std::function<float()> oilPercent;

    static bool IsInFreeMode() { return isInFreeMode ? isInFreeMode() : false; }
    static void SetDecreaseOil(bool on) {
        if (setDecreaseOil) setDecreaseOil(on);
    }
    static float OilPercent() { return oilPercent ? oilPercent() : 100.0f; }
};
