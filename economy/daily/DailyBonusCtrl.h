#pragma once
// The older five-day window: the visit itself is the day's claim. Consecutive calendar days move
// along the row, a missed day starts it again, and after the last day the row starts over. It
// shares the last claim day ("NowDay") with the daily bonus, so the two never run in one game.
//
// The window opens out of view and slides in a second later; its close button follows one more
// second after that.
// It sits on a panel below its canvas: a screen canvas's own place is the screen's, so moving the
// canvas itself would not take the window out of view.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class DayItem;

class DailyBonusCtrl : public engine::Script {
public:
    static constexpr std::string_view kShownDayKey = "DailyBouns";
    static constexpr std::string_view kClaimDayKey = "NowDay";

    std::vector<engine::Ref<DayItem>> list;
    int days = 5;
    engine::Ref<engine::GameObject> closeButton;

    void Start() override;
    void ShowWindow();
    void FreashData();
    void ShowCloseButton();
    void Close();
    // Today's visit happened already.
    static bool IsGot();

    static void Describe(engine::TypeBuilder<DailyBonusCtrl>& t);

private:
    DayItem* Item(int index) const;
};
