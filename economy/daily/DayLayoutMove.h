#pragma once
// Scrolls the daily-bonus row so that today's day is in view: a short slide shortly after the
// window opens, or, when asked, a fixed place every frame. A row that fits in view as a whole
// does not scroll at all.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/routine/Routine.h"

namespace engine {
class HorizontalLayoutGroup;
class Transform;
}  // namespace engine
class DailyBonusControl;

class DayLayoutMove : public engine::Script {
public:
    static constexpr float kSlideTime = 1.0f;

    engine::Ref<engine::Transform> LayoutRoot;
    engine::Ref<DailyBonusControl> dailyBonusControl;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    float offset_XX = 0.0f;
    int showNumber = 5;  // how many days fit in view
    bool AlwaysUpdatePosition = false;
    float LayoutRootX = 0.0f;  // the row's x when the window opened

    void Start() override;
    void Update() override;
    void FreshPosition();

    // The day kept in view: today's, but never one of the first half-view.
    int TargetIndex() const;
    // The row's x that puts the target day in view, measured from a row at `rowX`.
    float TargetX(float rowX) const;

    static void Describe(engine::TypeBuilder<DayLayoutMove>& t);

private:
    engine::Routine Slide(float target);
    int DayCount() const;
};
