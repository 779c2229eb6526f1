#pragma once
// The scripted crane of a crane-item mission. When its mission's bay reports ("startSequenceAction")
// it takes the wheel from the player, shows its own camera view and plays its start sequence; the
// sequence's events hang the mission's random item on its disc and then put it on the player's
// trailer ("Fou"); it plays its end sequence, gives the wheel back and completes the mission node
// it sits under.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace JointItems {
class JointItemSequenceAction;
}

class CranControlAI : public engine::Script {
public:
    static constexpr const char* kTrailerName = "Fou";
    static constexpr float kCameraFade = 0.5f;
    static constexpr float kStartDelay = 0.6f;
    static constexpr float kHandOverDelay = 1.0f;

    // The random item to load (the level's random prop: its fields "item" and "itemNum").
    engine::Ref<engine::Component> items;
    engine::Ref<engine::Transform> disc;
    engine::Ref<JointItems::JointItemSequenceAction> startSequence;
    engine::Ref<JointItems::JointItemSequenceAction> endSequence;

    void startSequenceAction();
    void setItemOnCrane();
    void setItemOnFou();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<CranControlAI>& t);

private:
    engine::GameObject* Item() const;
    int ItemNumber() const;
    void HandOver();
    static void SetPlayerControl(bool on);
    static void FadeTo(const char* view);
};
