#pragma once
// One queued task message of the driving HUD: its text and whether it reports a success.
#include <string>

struct MissionInfoData {
    bool isSuccess = false;
    std::string info;
};
