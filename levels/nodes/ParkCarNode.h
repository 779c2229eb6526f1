#pragma once
// A mission step that waits for the vehicle to park in its bay. The node's flags pick the bay's
// progress bar (eat, package, gas, rest, police, hospital: the last one set wins, none keeps the
// bay's own), and "keepTime" becomes the bay's hold time. The bay is switched on while the node
// runs; its success completes the node. A side mission ("isOther") shows on the arrow's side list
// and in red on the mini-map.
#include <string>

#include "engine/core/Ref.h"
#include "levels/nodes/MissionNode.h"
#include "levels/triggers/ParkArea.h"

class ParkCarNode : public MissionNode {
public:
    std::string parkInfoBar;  // carried with the level data; nothing reads it
    bool eat = false;
    bool package = false;
    bool gas = false;
    bool rest = false;
    bool police = false;
    bool hosiptal = false;
    float keepTime = 1.0f;
    bool isOther = false;
    engine::Ref<ParkArea> parckAre;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    // Paints the side mission's marker on the bay (called by name just after creation).
    void MarkSideMission();

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ParkCarNode>& t);

private:
    void SetAreaOn(bool on);
    void ChooseBar();
};
