#pragma once
// Burns fuel while the pedal's virtual axis is off its rest, in free ride only: reversing burns
// fuel as well.
#include <string>

#include "engine/core/Script.h"

class OilUseCheck : public engine::Script {
public:
    std::string oilAxis = "Vertical";
    bool useOil = true;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<OilUseCheck>& t);
};
