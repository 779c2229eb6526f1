#pragma once
// Daily bonus test: opens the daily window, and moves the stored claim day one day further back
// on each press, so the next day's reward can be tried without waiting for the calendar.
#include "engine/core/Script.h"

class DailyBonusExample : public engine::Script {
public:
    static constexpr const char* kWindowTemplate = "DailyBonusCanvas";

    int d = 0;  // presses so far: the first one stores today, the next yesterday, and so on

    void OnOpen();
    void OneDayLater();

    static void Describe(engine::TypeBuilder<DailyBonusExample>& t);
};
