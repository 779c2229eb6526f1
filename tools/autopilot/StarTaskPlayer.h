#pragma once
// The autopilot's hand on the cab buttons. Each frame it looks at the star tasks still open in the
// running level (their detectors are switched off once judged) and presses the HUD buttons a
// player would for them: the left indicator, then the right one; the hazard lights; the wipers;
// the cab-view camera. A light, the wipers or the cab view it switched on goes off again once no
// open task wants it. Presses are real taps at the button's place on screen, one at a time with a
// pause between them so each lands before the next is judged.
#include <string>

class CarMachineCtrl;
class CarParkGameRule;
class InGameMission;

namespace engine {
class GameObject;
}

class StarTaskPlayer {
public:
    static constexpr float kTapInterval = 0.3f;  // seconds of real time between presses

    int presses = 0;

    void Update(CarMachineCtrl& cab);

private:
    // The indicator state the open tasks want (0 off, 1 left, 2 right, 3 hazard).
    static int WantedFlash(const InGameMission& mission);
    // Taps the button when a finger can reach it; false when it is hidden or covered.
    bool Press(engine::GameObject* button, const char* what);
    void PlayCabView(CarParkGameRule& rule);

    float nextTapAt_ = 0;  // unscaled time
    bool switchedToCab_ = false;
    std::string viewBeforeCab_;
};
