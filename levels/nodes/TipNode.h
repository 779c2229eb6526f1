#pragma once
// A mission step that shows a tip and freezes the game until the player taps. The tip appears
// "delayTime" seconds of game time after the start, taken out of the level so it sits on top;
// after one second of real time a tap completes the node, puts the tip back and resumes time.
#include "engine/core/Ref.h"
#include "levels/nodes/MissionNode.h"

namespace engine {
class GameObject;
}

class TipNode : public MissionNode {
public:
    float delayTime = 1.0f;
    engine::Ref<engine::GameObject> tip;
    bool readOver = false;  // stays set, so a second start completes at the first tap
    bool used = false;

    void GetExData() override;
    void MissionStart() override;
    void MissionComplete() override;
    void ShowTip();

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<TipNode>& t);
};
