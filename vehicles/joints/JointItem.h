#pragma once
// One scalar of a machine part between two limits, driven at a speed towards a target or without
// end in a direction, and turned into a pose of `itemRoot` by the subclasses (a local position,
// rotation or scale). When a move ends the item reports to whoever started it, so moves chain into
// sequences; connected items are refreshed after every change (struts, telescope sections).
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "vehicles/joints/JointItemConfigure.h"
#include "vehicles/joints/UpdateType.h"

namespace engine {
class Transform;
}

namespace JointItems {

class JointItem : public engine::Script {
public:
    // The target of a move without end.
    static constexpr float kEndless = std::numeric_limits<float>::max();

    engine::Ref<engine::Transform> itemRoot;
    int actionDirection = 0;
    engine::Vector3 actionCurrentValue;
    engine::Vector2 actionLimit;
    float actionSpeed = 0.0f;
    float targetValue = 0.0f;
    bool xAxis = false;
    bool yAxis = false;
    bool zAxis = false;
    UpdateType updateType = UpdateType::Normal;
    ItemCallback endActionCallBack;
    bool autoFreshItem = false;
    std::vector<engine::Ref<JointItem>> connectedItems;
    std::vector<JointItemConfigure> subJointItem;
    std::vector<engine::Ref<engine::GameObject>> subJointItemFinishGameObject;
    std::vector<engine::Ref<JointItem>> checkFreshRelativeList;
    std::vector<float> checkFreshRelativeValueList;

    float Length() const;
    float GetCurrentValue() const;
    float GetPercentValue() const;
    float GetPercentFromValue(float value) const;
    float GetValueFromPercent(float percent) const;
    void SetTargetValue(float value) { SetTargetValue(value, true); }
    void SetPercentValue(float percent) { SetPercentValue(percent, true); }
    void SetPercentValue(float percent, bool immediatelyFlag);
    void SetActionDirection(int targetDirection) { SetActionDirection(targetDirection, targetValue); }
    // Speed that covers the whole range in `duration`; a duration of 0 or less is logged and
    // makes every later move end at its first step.
    void RecaculateActionSpeed(float duration);
    float StepDelta() const;
    bool CheckEndActionFlag(float& value);
    int CompareWithCurrentValue(float value) const;
    bool InActionState() const;
    void LocalScalePositionToNormalScale(engine::Vector3& p) const;

    // Editor set-up: poses the own transform.
    virtual void Reset();
    virtual void Init();
    virtual void FreshItem();
    virtual void FreshItem(bool ignorePreState);
    virtual bool CheckNeedFreshItem();
    virtual void FreshConnectedItem();
    virtual bool CheckEndActionFlag(float& value, float lowLimit, float highLimit);
    virtual void StepAction(float action);
    virtual void BeginAction(float percent, ItemCallback callback);
    virtual void EndAction();
    virtual void SetActionDirection(int targetDirection, float newTargetValue);
    virtual void FinishItem(engine::GameObject* item);
    virtual void SetTargetValue(float value, bool immediatelyFlag);
    virtual void SetCurrentValue(float value);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<JointItem>& t);

protected:
    float& ValueSlot();
    float ValueSlot() const;
    engine::Transform* Root() const;
    // Logs once per item that its range is empty.
    void WarnZeroLength();

private:
    bool warnedZeroLength_ = false;
};

}  // namespace JointItems
