#pragma once
// A cargo the crane's disc can carry: its size, where it hangs under the disc, its own limit box,
// its kind ("Box" picks the box shadow) and a hint animation shown on the notification
// "StartAnim".
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

class CraneLimitTriggerCombos;

class CargoBox : public engine::Script {
public:
    static constexpr float kSettleSeconds = 2.0f;  // a released cargo falls this long, then stays

    bool isAlone = true;
    engine::Vector3 positionOffset;
    engine::Vector3 cargoSize;
    engine::Ref<CraneLimitTriggerCombos> triggerCombos;
    std::string name = "Cargo";
    engine::Ref<engine::GameObject> teachAnimObj;

    float length() const { return cargoSize.z; }
    float height() const { return cargoSize.y; }

    void StartAnim();
    void SetNotAlone();
    // The disc lets go: the cargo goes to the top of the scene where it hangs, and its rigid
    // body is removed after it had time to fall.
    void Reset();
    void DestroyRigi();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<CargoBox>& t);
};
