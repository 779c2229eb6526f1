#pragma once
// A parking bay: a centre sensor and four side sensors. The bay counts as parked when the
// vehicle's footprint stands in the centre, touches no side, faces the bay's way when that is
// required, and holds so for `completeTime` seconds of game time; while the vehicle still moves
// faster than 1 on the ground plane the hold stops at half. A progress bar made from `parkinfo`
// shows the hold while the footprint is in the centre. On success the bay sends "ParkOK" to the
// components on its own object and posts its completion notification, once, until someone
// clears `succeed`. A switched-off bay measures nothing but keeps what it measured.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "levels/hud/ParkInfo.h"
#include "levels/triggers/ParkTriger.h"

namespace engine {
class Template;
}

class ParkArea : public engine::Script {
public:
    static constexpr float kMaxHeadingDegrees = 45.0f;
    static constexpr float kStillSpeed = 1.0f;  // faster than this the hold stops at half

    std::vector<engine::Ref<ParkTriger>> Sides;
    engine::Ref<ParkTriger> center;
    float completeTime = 2.0f;
    bool needDir = false;
    std::shared_ptr<engine::Template> parkinfo;
    std::string ParkCompleteSendMessge = "ParkComplete";

    float time = 0;
    float progress = 0;  // time / completeTime as of the last measured frame
    bool succeed = false;
    float angle = 0;
    float targetSpeed = 0;
    engine::Ref<ParkInfo> bar;

    // "ParkOK" to this object's components, with the footprint's object; no receiver needed.
    void SendParkOK();

    void Update() override;
    // A bay switched off with the vehicle in it stops showing its bar.
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<ParkArea>& t);

private:
    // The footprint in the centre sensor, or null when it reads as empty.
    engine::Transform* CenterFootprint() const;
    bool AnySideTouched() const;
    void ShowBar();
    void HideBar();
    void Succeed();

    std::shared_ptr<engine::Template> brokenTemplate_;  // made no bar once; not tried again
};
