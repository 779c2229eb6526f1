/*
 * Lets a touch pedal drive only while the fuel timer reports a tank above zero, in free mode and
 * when it is no brake. A press switches the timer's consumption on before the tank is read, and
 * the release of the same finger switches it off.
 */
#include "vehicles/ozm/DpadAxis.h"

#include "economy/timers/GameMode.h"
#include "economy/timers/OilAdder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace ozm {

void DpadAxis::Start() {
    useOil = GameMode::IsInFreeMode() && !isBreak;
    // Its own rectangle is its area.
    if (rects.empty())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) {
            auto corners = rt->GetWorldCorners();
            rects.push_back(engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y));
        }
}

void DpadAxis::Press(engine::Vector2 screenPoint, int pointerId) {
    if (!useOil) {
        kits::DpadButton::Press(screenPoint, pointerId);
        return;
    }
    OilAdder* fuel = OilAdder::GetSington();
    fuel->decreaseOil = true;
    fuelFingerId_ = pointerId;
    if (fuel->OilPesent() > 0.0f) {
        kits::DpadButton::Press(screenPoint, pointerId);
    } else {
        SetValue(0.0f);
        LastFingerId = -1;
    }
}

void DpadAxis::Release(int pointerId) {
    // This comes before the LastFingerId test: a press on an empty tank leaves LastFingerId at -1,
    // so the return below would otherwise skip it and fuel would keep burning.
    if (useOil && pointerId == fuelFingerId_) {
        OilAdder::GetSington()->decreaseOil = false;
        fuelFingerId_ = -1;
    }
    if (LastFingerId != pointerId) return;
    ForceRelease();
}

void DpadAxis::Describe(engine::TypeBuilder<DpadAxis>& t) {
    t.Base<kits::DpadButton>();
    t.Field("isBreak", &DpadAxis::isBreak);
}

}  // namespace ozm
