#pragma once
// A free-ride parking spot: keeps a parked car or a random prop at its place, the two in turn,
// renewed every three to five minutes once the last one has gone.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "levels/nodes/MissionNode.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

class FreeModeLevel : public MissionNode {
public:
    static constexpr int kRenewMinSeconds = 180;
    static constexpr int kRenewMaxSeconds = 299;

    std::vector<std::shared_ptr<engine::Template>> parkItems;
    std::shared_ptr<engine::Template> parkCar;
    bool isParkPoint = true;
    // The car body last dropped off here; it goes at each renewal.
    engine::Ref<engine::GameObject> hadUnlockItem;

    void GetExData() override;
    void MissionStart() override;

    // One renewal: a spawn only when the spot is empty.
    void Renew();
    void setCarParking();
    void setRandomParkItems();

    static void Describe(engine::TypeBuilder<FreeModeLevel>& t);

private:
    engine::Routine KeepSpotFilled();
    bool renewing_ = false;
};
