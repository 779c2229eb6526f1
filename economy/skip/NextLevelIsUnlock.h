#pragma once
// Keeps a skip-level offer visible only where skipping makes sense: in the career, with a next
// level that is still locked.
#include "engine/core/Script.h"

class NextLevelIsUnlock : public engine::Script {
public:
    void Start() override { CheckShowSkipLevelButton(); }
    void CheckShowSkipLevelButton();

    static void Describe(engine::TypeBuilder<NextLevelIsUnlock>& t);
};
