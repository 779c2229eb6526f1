#pragma once
// Star task: drive a given car, paint, wheels or a fully upgraded car. Judged once, 2 s after the
// detector starts, on the player's car record (the `Car` of the user record's `nowcar`): every
// requirement that is set must hold, and with none set the star is earned. A car that does not
// qualify leaves the star closed. Settings: "needCar", "CarName", "needPaint", "paintId",
// "needWheel", "wheelId", "needFullLevel", "missionId".
#include <string>

#include "levels/detectors/StarTaskDetector.h"

class CarNeedDetect : public StarTaskDetector {
public:
    static constexpr float kDetectDelay = 2.0f;
    static constexpr int kFullLevel = 5;

    bool needCar = false;
    std::string CarName;
    bool needPaint = false;
    int paintId = 1;
    bool needWheel = false;
    int wheelId = 1;
    bool needFullLevel = false;

    void GetExData() override;
    // Judges the car now (called by name after the delay).
    void Detect();

    static void Describe(engine::TypeBuilder<CarNeedDetect>& t);

protected:
    void Begin() override;
    void Judge(InGameMission&) override {}

private:
    bool Qualifies();
};
