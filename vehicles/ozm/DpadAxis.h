#pragma once
// A pedal that burns fuel in free ride: each press there switches the fuel timer's consumption
// on, and an empty tank gives no drive however hard it is pressed. Brake buttons never use fuel.
#include "kits/touch/DpadButton.h"

namespace ozm {

class DpadAxis : public kits::DpadButton {
public:
    bool isBreak = false;
    bool useOil = false;  // worked out when it starts

    void Press(engine::Vector2 screenPoint, int pointerId) override;
    void Release(int pointerId) override;

    void Start() override;

    static void Describe(engine::TypeBuilder<DpadAxis>& t);

private:
    // The finger whose press switched consumption on; an empty tank gives that press no drive,
    // but its release must still switch consumption off.
    int fuelFingerId_ = -1;
};

}  // namespace ozm
