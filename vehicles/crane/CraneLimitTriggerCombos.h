#pragma once
// Six thin trigger sides around the crane's disc or a cargo. The crane's input step zeroes every
// input that would move further into a touched side.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "vehicles/crane/CraneLimitTrigger.h"

class CraneLimitTriggerCombos : public engine::Script {
public:
    engine::Ref<CraneLimitTrigger> forward, backward, left, right, up, down;
    engine::Vector3 limitSize;
    engine::Vector2 limitInterval{0.1f, 0.1f};  // gap to each side's centre plane, side thickness
    bool inReverse = false;

    // v.x turns the body, v.y pitches the arm.
    void ClampBodyRotationInput(engine::Vector2& v);
    // v.x stretches the arm, v.y lengthens the cord.
    void ClampStretchInput(engine::Vector2& v);
    void ClearTriggerColliderList();
    void ClearLimitTrigger(CraneLimitTrigger* side);
    void ClearLimitTriggerUp() { ClearLimitTrigger(up.get()); }
    void ClearLimitTriggerDown() { ClearLimitTrigger(down.get()); }
    void ResetTrigger() { ClearTriggerColliderList(); }
    bool LimitFlag();
    void SetInverDiretion(bool flag);

    // Layout tools of the box.
    void SearchChildLimitTrigger();
    CraneLimitTrigger* FindLimitTrigger(const std::string& childName) const;
    void GetTriggerCombosSize();
    void SetTriggerCombosSize();

    static void Describe(engine::TypeBuilder<CraneLimitTriggerCombos>& t);

private:
    static bool Touched(const engine::Ref<CraneLimitTrigger>& side) { return side && side->hitCount() > 0; }
    void Swap();
};
