#pragma once
// A bus stop on a parking area: its waiting people dance until the player's bus has parked in
// the area, then board one after another along the bus's boarding path; once all are aboard the
// stop is removed.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "levels/props/BusRoadInfo.h"
#include "levels/props/DancePeople.h"

namespace engine {
class GameObject;
}

class BusParkMission : public engine::Script {
public:
    static constexpr float kBoardingInterval = 2.0f;

    std::vector<engine::Ref<DancePeople>> list;
    engine::Ref<BusRoadInfo> info;
    int nowindex = 0;
    bool detect = false;

    // Fewer people wait at a stop than a full one: some are sent home when it opens.
    void Start() override;
    void Update() override;

    // The parking area's message; the argument is the object in the bay (the vehicle's
    // footprint, or the vehicle itself).
    void ParkOK(engine::GameObject* parked);
    void NextPeople();

    // The boarding path of the vehicle that `parked` belongs to; null when it has none.
    static BusRoadInfo* FindRoadInfo(engine::GameObject* parked);

    static void Describe(engine::TypeBuilder<BusParkMission>& t);

private:
    void SendOff(int index);
    bool anyoneLeft() const;
};
