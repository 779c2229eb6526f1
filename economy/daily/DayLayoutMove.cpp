/*
 * Places the row by today's stored index. FreshPosition either starts one slide or, when the whole
 * row fits, switches scrolling off; Update can instead pin the row each frame. Both take their
 * goal from TargetX.
 */
#include "economy/daily/DayLayoutMove.h"

#include <algorithm>

#include "economy/daily/DailyBonusControl.h"
#include "economy/daily/OneDayItem.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace {
void SetX(engine::Transform* t, float x) {
    engine::Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
}
}  // namespace

void DayLayoutMove::Start() {
    if (!dailyBonusControl) dailyBonusControl = GetComponent<DailyBonusControl>();
    if (!horizontalLayoutGroup) horizontalLayoutGroup = GetComponentInChildren<engine::HorizontalLayoutGroup>();
    // After the layout has placed the days.
    Invoke("FreshPosition", 0.2f);
    if (LayoutRoot) LayoutRootX = LayoutRoot->localPosition().x;
}

int DayLayoutMove::DayCount() const {
    return dailyBonusControl ? static_cast<int>(dailyBonusControl->dayList.size()) : 0;
}

// With showNumber = 5 the lower bound is 2, so days 0 and 1 leave the row where day 2 puts it.
int DayLayoutMove::TargetIndex() const {
    const std::string key = dailyBonusControl ? dailyBonusControl->DayNumber : std::string("DayNumber");
    const int today = std::max(0, engine::Prefs::GetInt(key, 0));
    return std::max(showNumber / 2, today);
}

// Shifts the row by the day's distance from the left padding. With rowX = 100, padding 20, the day
// at 320 and no offset, the result is 100 - (320 - 20) = -200. An empty row gives j = -1 and
// returns rowX unchanged.
float DayLayoutMove::TargetX(float rowX) const {
    const int j = std::min(TargetIndex(), DayCount() - 1);
    OneDayItem* day = j >= 0 ? dailyBonusControl->dayList[static_cast<size_t>(j)].get() : nullptr;
    if (!day) return rowX;
    const float left = horizontalLayoutGroup ? static_cast<float>(horizontalLayoutGroup->padding.left) : 0.0f;
    return offset_XX + (rowX - (day->transform()->localPosition().x - left));
}

void DayLayoutMove::FreshPosition() {
    if (showNumber < DayCount()) {
        if (LayoutRoot) StartCoroutine(Slide(TargetX(LayoutRoot->localPosition().x)));
        return;
    }
    if (auto* scroll = GetComponentInChildren<engine::ScrollRect>(true)) scroll->SetEnabled(false);
}

engine::Routine DayLayoutMove::Slide(float target) {
    for (float elapsed = 0.0f; elapsed < kSlideTime; co_await engine::NextFrame{}) {
        if (!LayoutRoot) co_return;
        elapsed += engine::Time::deltaTime;
        // Each step starts from the current x, not from the first one, so the row covers a growing
        // share of what is left and arrives early in the slide. The write after the loop sets the
        // exact target.
        SetX(LayoutRoot.get(), engine::Mathf::Lerp(LayoutRoot->localPosition().x, target, elapsed / kSlideTime));
    }
    if (LayoutRoot) SetX(LayoutRoot.get(), target);
}

void DayLayoutMove::Update() {
    // Measures from the x saved in Start. Measuring from the current x would add the shift again
    // every frame: -200 would become -500 in the example of TargetX.
    if (AlwaysUpdatePosition && LayoutRoot && DayCount() > 0) SetX(LayoutRoot.get(), TargetX(LayoutRootX));
}

void DayLayoutMove::Describe(engine::TypeBuilder<DayLayoutMove>& t) {
    t.Base<engine::Script>();
    t.Field("LayoutRoot", &DayLayoutMove::LayoutRoot);
    t.Field("dailyBonusControl", &DayLayoutMove::dailyBonusControl);
    t.Field("horizontalLayoutGroup", &DayLayoutMove::horizontalLayoutGroup);
    t.Field("offset_XX", &DayLayoutMove::offset_XX);
    t.Field("showNumber", &DayLayoutMove::showNumber);
    t.Field("AlwaysUpdatePosition", &DayLayoutMove::AlwaysUpdatePosition);
    t.Method("FreshPosition", &DayLayoutMove::FreshPosition);
}
