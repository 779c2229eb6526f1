#pragma once
// Drives a group of joint items to one percentage of their ranges (from a slider, or by
// direction), each within its own limits.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Scrollbar;
}

namespace JointItems {

class JointItem;

class JointItemTargetPercentControl : public engine::Script {
public:
    float targetPercentValue = 0.0f;
    float currentPercentValue = 0.0f;
    std::vector<engine::Ref<JointItem>> itemList;
    bool immediatelyFlag = false;
    bool reverseSliderValue = false;

    // Editor set-up: every joint item on this object and below.
    void GetJointItems();
    void SetTargetPercentValue(float percent, bool immediately);
    void SetTargetPercentValue();
    // A time of 0 is logged and every listed item's moves end at their first step.
    void SetSpeedByTime(float time);
    // The slider's share of its bar gives the percentage; reversed it counts from the far end.
    void OnSliderValueControl(engine::Scrollbar* slider);
    void SetActionDirection(int direction);

    void Reset();
    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<JointItemTargetPercentControl>& t);
};

}  // namespace JointItems
