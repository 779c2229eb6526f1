/*
 * Drives a group of joint items to one shared percentage, each within its own limits.
 * `targetPercentValue` is the request, written by the slider or from outside, and
 * `currentPercentValue` the last one applied; Update compares them and passes a change on to the
 * items. SetActionDirection bypasses the percentages and lets the items run towards a limit.
 */
#include "vehicles/joints/JointItemTargetPercentControl.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "vehicles/joints/JointItem.h"

namespace JointItems {

void JointItemTargetPercentControl::GetJointItems() {
    // Emptied first so that a repeated call does not list items twice.
    itemList.clear();
    for (JointItem* item : gameObject()->GetComponentsInChildren<JointItem>(true)) itemList.push_back(item);
}

void JointItemTargetPercentControl::Reset() { GetJointItems(); }

// Init comes before the jump so that each item is set up when it takes its value.
// `currentPercentValue` is left alone, so the first Update still makes its own comparison.
void JointItemTargetPercentControl::Awake() {
    for (const auto& item : itemList) {
        if (!item) continue;
        item->Init();
        item->SetTargetValue(item->GetValueFromPercent(targetPercentValue), true);
    }
}

void JointItemTargetPercentControl::Update() {
    if (targetPercentValue != currentPercentValue) SetTargetPercentValue(targetPercentValue, immediatelyFlag);
}

void JointItemTargetPercentControl::SetTargetPercentValue(float percent, bool immediately) {
    // Recorded so that Update does not send the same request again every frame.
    currentPercentValue = percent;
    for (const auto& item : itemList)
        if (item) item->SetTargetValue(item->GetValueFromPercent(percent), immediately);
}

// Sends the last applied percentage again, which Update would not do as long as the request is
// unchanged.
void JointItemTargetPercentControl::SetTargetPercentValue() {
    SetTargetPercentValue(currentPercentValue, immediatelyFlag);
}

// Each item gets a speed for its own range, so all cross their full ranges in the same time: in 2
// seconds, ranges of 10 and 40 give speeds of 5 and 20.
void JointItemTargetPercentControl::SetSpeedByTime(float time) {
    for (const auto& item : itemList)
        if (item) item->RecaculateActionSpeed(time);
}

void JointItemTargetPercentControl::OnSliderValueControl(engine::Scrollbar* slider) {
    if (!slider) return;
    // The bar runs from 0 to 1; percentages from 0 to 100.
    float value = slider->value() * 100.0f;
    // Only stores the request; the items follow at the next Update. A bar at 0.3 asks for 30
    // percent, or 70 when reversed.
    targetPercentValue = reverseSliderValue ? 100.0f - value : value;
}

// Direction 1 or -1 sets a target of plus or minus kEndless, so the items run on to their limits.
// Direction 0 stops each one and leaves its target unchanged.
void JointItemTargetPercentControl::SetActionDirection(int direction) {
    for (const auto& item : itemList) {
        if (!item) continue;
        if (direction != 0)
            item->SetActionDirection(direction, static_cast<float>(direction) * JointItem::kEndless);
        else
            item->SetActionDirection(0, item->targetValue);
    }
}

void JointItemTargetPercentControl::Describe(engine::TypeBuilder<JointItemTargetPercentControl>& t) {
    t.Base<engine::Script>();
    t.Field("targetPercentValue", &JointItemTargetPercentControl::targetPercentValue);
    t.Field("currentPercentValue", &JointItemTargetPercentControl::currentPercentValue);
    t.Field("itemList", &JointItemTargetPercentControl::itemList);
    t.Field("immediatelyFlag", &JointItemTargetPercentControl::immediatelyFlag);
    t.Field("reverseSliderValue", &JointItemTargetPercentControl::reverseSliderValue);
    t.Method("GetJointItems", &JointItemTargetPercentControl::GetJointItems);
    t.Method("SetSpeedByTime", &JointItemTargetPercentControl::SetSpeedByTime);
    t.Method("OnSliderValueControl", &JointItemTargetPercentControl::OnSliderValueControl);
    t.Method("SetActionDirection", &JointItemTargetPercentControl::SetActionDirection);
}

}  // namespace JointItems
