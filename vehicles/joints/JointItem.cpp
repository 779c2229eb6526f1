/*
 * Moves a single value between two limits and reports when it arrives. BeginAction stores the
 * callback and sets the target, which picks a direction; Update or FixedUpdate then calls
 * StepAction until CheckEndActionFlag sees the target or a limit passed. EndAction stops the item,
 * and FinishItem calls back once the sub-moves have reported too. Everything works in range units,
 * with percentages converted at the edges, and `actionLimit.x` is the low end (0 percent),
 * `actionLimit.y` the high end (100 percent).
 */
#include "vehicles/joints/JointItem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"

namespace JointItems {

namespace {
// Connected items that refresh each other in a ring would otherwise recurse without end.
constexpr int kMaxFreshDepth = 32;
// One counter for all items: the number of FreshConnectedItem calls now nested in each other. It
// is a plain int, so refreshes have to stay on one thread.
int freshDepth = 0;
}  // namespace

// x wins over y, and z is the fallback even when no axis flag is set.
float& JointItem::ValueSlot() {
    return xAxis ? actionCurrentValue.x : yAxis ? actionCurrentValue.y : actionCurrentValue.z;
}
float JointItem::ValueSlot() const {
    return xAxis ? actionCurrentValue.x : yAxis ? actionCurrentValue.y : actionCurrentValue.z;
}

engine::Transform* JointItem::Root() const { return itemRoot.get(); }

float JointItem::Length() const { return std::fabs(actionLimit.y - actionLimit.x); }
float JointItem::GetCurrentValue() const { return ValueSlot(); }
float JointItem::GetPercentValue() const { return GetPercentFromValue(GetCurrentValue()); }

// Cuts the share to two decimals instead of rounding. With limits 10 and 30 a value of 15 gives
// 25; a share of 0.99999 gives 99.99, so 100 is not reported before the limit, which the exact
// comparisons in SetActionDirection and InActionState rely on.
float JointItem::GetPercentFromValue(float value) const {
    float length = Length();
    if (length == 0.0f) return 0.0f;  // an empty range has no share to report
    float share = engine::Mathf::Clamp01((value - actionLimit.x) / length);
    return std::trunc(share * 10000.0f) / 100.0f;
}

// Percentages run from 0 to 100: with limits 10 and 30, 25 gives 15, and 150 is clamped and gives
// 30.
float JointItem::GetValueFromPercent(float percent) const {
    return actionLimit.x + Length() * engine::Mathf::Clamp(percent, 0.0f, 100.0f) / 100.0f;
}

void JointItem::SetPercentValue(float percent, bool immediatelyFlag) {
    SetTargetValue(GetValueFromPercent(percent), immediatelyFlag);
}

void JointItem::WarnZeroLength() {
    if (warnedZeroLength_) return;
    warnedZeroLength_ = true;
    engine::LogWarning(gameObject()->name + ": joint item with an empty range, its moves end at once", this);
}

// A range of 20 units in 4 seconds gives a speed of 5. For a zero or non-finite duration the speed
// becomes kEndless, so one step exceeds the distance left and SetTargetValue lands on the target
// directly.
void JointItem::RecaculateActionSpeed(float duration) {
    if (duration == 0.0f || !std::isfinite(duration)) {
        engine::LogWarning(gameObject()->name + ": a joint move that takes no time ends at its first step", this);
        actionSpeed = kEndless;
        return;
    }
    actionSpeed = std::fabs(Length() / duration);
}

// The delta must belong to the loop that steps the item: fixed for FixedUpdate, the others for
// Update. The result carries the sign of `actionSpeed` but not the direction, which callers
// multiply in.
float JointItem::StepDelta() const {
    switch (updateType) {
        case UpdateType::IgnoreTimeScale: return actionSpeed * engine::Time::unscaledDeltaTime;
        case UpdateType::Fixed: return actionSpeed * engine::Time::fixedDeltaTime;
        case UpdateType::Normal: break;
    }
    return actionSpeed * engine::Time::deltaTime;
}

// Tests two windows, low limit to target and target to high limit, so a move in either direction
// stops at the target. With limits 0 and 10, target 3 and a step from 5 to -1, the first window
// clamps to 0 and the correction then puts the value on 3. A kEndless target is not reached at
// ordinary speeds; SetCurrentValue just holds the value at the limit.
bool JointItem::CheckEndActionFlag(float& value) {
    bool ended = CheckEndActionFlag(value, actionLimit.x, targetValue);
    if (ended) {
        // A step big enough to pass both the target and the low limit still ends on the target.
        float sense = StepDelta() * static_cast<float>(actionDirection);
        if (sense < 0 && targetValue > actionLimit.x && value <= actionLimit.x) value = targetValue;
        return true;
    }
    return CheckEndActionFlag(value, targetValue, actionLimit.y);
}

// Ends only at the bound the item is moving towards, so an item resting on a limit can leave it.
// The bounds are sorted because the target may lie outside the limits. On an end `value` is set to
// the bound.
bool JointItem::CheckEndActionFlag(float& value, float lowLimit, float highLimit) {
    float lo = std::min(lowLimit, highLimit), hi = std::max(lowLimit, highLimit);
    float sense = StepDelta() * static_cast<float>(actionDirection);
    if (value <= lo && sense < 0) {
        value = lo;
        return true;
    }
    if (value >= hi && sense > 0) {
        value = hi;
        return true;
    }
    return false;
}

// Gives the direction to store for reaching `value`, 0 when within 0.01 range units. A negative
// speed flips it: going from 2 to 5 at speed -1 returns -1, and the two signs cancel in the step.
int JointItem::CompareWithCurrentValue(float value) const {
    float current = GetCurrentValue();
    if (std::fabs(current - value) <= 0.01f) return 0;
    int up = current < value ? 1 : -1;
    return actionSpeed >= 0 ? up : -up;
}

// A direction alone is not enough: an item held at either end of its range counts as idle.
bool JointItem::InActionState() const {
    float p = GetPercentValue();
    return actionDirection != 0 && p != 0.0f && p != 100.0f;
}

void JointItem::LocalScalePositionToNormalScale(engine::Vector3& p) const {
    if (engine::Transform* root = Root()) p = engine::Vector3::Scale(p, root->localScale());
}

void JointItem::Reset() {
    itemRoot = transform();
    Init();
}

// Runs from Awake, Reset and JointItemConfigure::Init, so an override must bear being called more
// than once.
void JointItem::Init() {}

void JointItem::FreshItem() { FreshConnectedItem(); }

// CheckNeedFreshItem comes last because it also records values; when an earlier condition holds,
// the record stays as it was.
void JointItem::FreshItem(bool ignorePreState) {
    if (ignorePreState || autoFreshItem || CheckNeedFreshItem()) FreshItem();
}

// The value list runs parallel to the item list. Missing entries are filled with kEndless, so the
// first check of an item counts as a change. The loop does not stop at the first change, since
// each new value has to be recorded.
bool JointItem::CheckNeedFreshItem() {
    bool changed = false;
    for (size_t i = 0; i < checkFreshRelativeList.size(); ++i) {
        while (checkFreshRelativeValueList.size() <= i) checkFreshRelativeValueList.push_back(kEndless);
        if (!checkFreshRelativeList[i]) continue;
        float now = checkFreshRelativeList[i]->GetCurrentValue();
        if (checkFreshRelativeValueList[i] != now) {
            checkFreshRelativeValueList[i] = now;
            changed = true;
        }
    }
    return changed;
}

void JointItem::FreshConnectedItem() {
    if (freshDepth >= kMaxFreshDepth) {
        engine::LogError(gameObject()->name + ": connected joint items refresh each other in a ring", this);
        return;
    }
    ++freshDepth;
    for (const auto& item : connectedItems)
        if (item) item->FreshItem();
    --freshDepth;
}

// An item with a relative list does not advance its own value; it only refreshes when one of the
// watched values has changed.
void JointItem::StepAction(float action) {
    if (!checkFreshRelativeList.empty()) {
        FreshItem(false);
        return;
    }
    float value = GetCurrentValue() + StepDelta() * action;
    // The end report sees the value of the previous step, then the new value is applied.
    if (CheckEndActionFlag(value)) EndAction();
    SetCurrentValue(value);
}

// The callback is stored first because the move may end inside SetTargetValue. That call also
// empties the list of finished items, so it has to run before the sub-moves, whose reports can
// arrive at once.
void JointItem::BeginAction(float percent, ItemCallback callback) {
    endActionCallBack = std::move(callback);
    SetCurrentValue(GetCurrentValue());
    SetTargetValue(GetValueFromPercent(percent), false);
    engine::Ref<JointItem> self = this;
    for (auto& sub : subJointItem)
        sub.BeginAction([self](engine::GameObject* finished) {
            if (self) self->FinishItem(finished);
        });
}

// The direction is cleared before reporting; afterwards it would stop a move that the callback has
// just started.
void JointItem::EndAction() {
    SetActionDirection(0, targetValue);
    FinishItem(gameObject());
}

// Stopping keeps the old target. A push outwards from an end of the range becomes direction 0,
// also without changing the target; the sign of the speed decides which way is outwards.
void JointItem::SetActionDirection(int targetDirection, float newTargetValue) {
    if (targetDirection == actionDirection && (targetDirection == 0 || targetValue == newTargetValue)) return;
    if (targetDirection == 0) {
        actionDirection = 0;
        return;
    }
    float percent = GetPercentValue();
    int sense = actionSpeed >= 0 ? 1 : -1;
    if (targetDirection * sense > 0 && percent == 100.0f) targetDirection = 0;
    if (targetDirection * sense < 0 && percent == 0.0f) targetDirection = 0;
    actionDirection = targetDirection;
    if (targetDirection != 0) targetValue = newTargetValue;
}

// Waits for the item's own end plus one report per sub-move: with two sub-moves the third report
// fires the callback. The callback receives this item's object, whoever reported last.
void JointItem::FinishItem(engine::GameObject* item) {
    if (!endActionCallBack) return;
    subJointItemFinishGameObject.push_back(item);
    if (subJointItemFinishGameObject.size() < subJointItem.size() + 1) return;
    ItemCallback callback = endActionCallBack;  // it may start the next move on this item
    callback(gameObject());
}

// A distance shorter than one step is covered at once and reported through EndAction, even without
// `immediatelyFlag`. An immediate jump of a step or more reports no end.
void JointItem::SetTargetValue(float value, bool immediatelyFlag) {
    if (Length() == 0.0f) WarnZeroLength();
    subJointItemFinishGameObject.clear();
    targetValue = value;
    float distance = std::fabs(value - GetCurrentValue());
    float step = std::fabs(StepDelta());
    if (distance < step) {
        SetCurrentValue(value);
        EndAction();
    } else if (immediatelyFlag) {
        SetCurrentValue(value);
    } else {
        int direction = CompareWithCurrentValue(value);
        // `targetValue` is already updated, so a move running in the same direction simply carries
        // on to the new target.
        SetActionDirection(direction, targetValue);
        if (direction == 0) EndAction();
    }
}

void JointItem::SetCurrentValue(float value) {
    // NaN fails both comparisons below and would be stored, so it is replaced by the low limit
    // first.
    if (std::isnan(value)) value = actionLimit.x;
    if (value < actionLimit.x) value = actionLimit.x;
    else if (value > actionLimit.y) value = actionLimit.y;
    ValueSlot() = value;
}

void JointItem::Awake() {
    // A template that names no root poses the item's own part.
    if (!itemRoot) itemRoot = transform();
    Init();
}

void JointItem::Update() {
    if (updateType != UpdateType::Fixed && actionDirection != 0) StepAction(static_cast<float>(actionDirection));
}

void JointItem::FixedUpdate() {
    if (updateType == UpdateType::Fixed && actionDirection != 0) StepAction(static_cast<float>(actionDirection));
}

// The callback and the list of finished items are not registered; they are filled while a move
// runs.
void JointItem::Describe(engine::TypeBuilder<JointItem>& t) {
    t.Base<engine::Script>();
    t.Field("itemRoot", &JointItem::itemRoot);
    t.Field("actionDirection", &JointItem::actionDirection);
    t.Field("actionCurrentValue", &JointItem::actionCurrentValue);
    t.Field("actionLimit", &JointItem::actionLimit);
    t.Field("actionSpeed", &JointItem::actionSpeed);
    t.Field("targetValue", &JointItem::targetValue);
    t.Field("xAxis", &JointItem::xAxis);
    t.Field("yAxis", &JointItem::yAxis);
    t.Field("zAxis", &JointItem::zAxis);
    t.Field("updateType", &JointItem::updateType);
    t.Field("autoFreshItem", &JointItem::autoFreshItem);
    t.Field("connectedItems", &JointItem::connectedItems);
    t.Field("subJointItem", &JointItem::subJointItem);
    t.Field("checkFreshRelativeList", &JointItem::checkFreshRelativeList);
    t.Field("checkFreshRelativeValueList", &JointItem::checkFreshRelativeValueList);
    t.Method("Reset", &JointItem::Reset);
    t.Method("Init", &JointItem::Init);
    t.Method("EndAction", &JointItem::EndAction);
}

}  // namespace JointItems
