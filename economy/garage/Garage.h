#pragma once
// The garage of the scene "Garage" as the mode panel needs it: playing the mode just chosen.
// The car, paint, wheel and upgrade pages build on this class.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace ozm {

class Garage : public engine::Script {
public:
    static inline engine::Ref<Garage> single;

    // The car on show; empty keeps the user's chosen car.
    std::string shownCarKey;

    // Stores the shown car and goes on: free ride drives at once; the career opens the map
    // screen (the very first career play drives at once), or offers a stamina refill when none
    // is left and plays after a refill.
    void OnModePlay();

    void Awake() override { single = this; }

    static void Describe(engine::TypeBuilder<Garage>& t);
};

}  // namespace ozm
