#pragma once
// The help screen: shows its "Help" tween and leads back to the title or on to the levels.
#include "engine/core/Script.h"

class HelpCtrl : public engine::Script {
public:
    void OnBack();
    void OnPlay();
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<HelpCtrl>& t);
};
