#pragma once
// What the cab needs of the running level rule: its mission state (for the star-task counters),
// its follow camera (shakes), the radio and the vehicle reset. Outside a level (the garage, tests)
// there is no rule and each of these does nothing, so the cab never writes mission counters there.
#include <string>

class InGameMission;
class SmoothFollow;

class CabLevelLink {
public:
    // The running level's mission state, or null.
    static InGameMission* Mission();
    // The running level's follow camera, or null.
    static SmoothFollow* FollowCamera();
    // Steps the radio: "Radio N" for the channel now playing, empty when the radio went off.
    static std::string NextRadioChannel();
    // Starts the rule's vehicle-reset routine on the rule.
    static void ResetVehicle();
};
