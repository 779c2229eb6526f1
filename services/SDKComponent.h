#pragma once
// Base of every component that receives service results: the services call these on it (the
// refresh hook on all of them, the reward hook on the one that asked for a rewarded video).
// All are empty here; a component overrides the ones it needs.
#include "engine/core/Script.h"

class SDKComponent : public engine::Script {
public:
    virtual void FreashData() {}
    virtual void TwPostSucceeded() {}
    virtual void FBPostSucceeded() {}
    virtual void OnRewardAdCompleted() {}

    static void Describe(engine::TypeBuilder<SDKComponent>& t);
};
