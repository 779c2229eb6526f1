#pragma once
// A free-standing tip: it freezes the game when it appears and goes away at the first tap after
// it has been up for one second of real time (so a tap meant for the game does not close it).
#include "engine/core/Script.h"
#include "engine/routine/Routine.h"

class Tip : public engine::Script {
public:
    static constexpr float kReadSeconds = 1.0f;

    bool readOver = false;

    void Awake() override;
    void Update() override;

    // A first mouse button or touch went down this frame.
    static bool TapBeganThisFrame();
    // Sets `flag` once kReadSeconds of real time have passed.
    static engine::Routine SetAfterReadTime(bool& flag);

    static void Describe(engine::TypeBuilder<Tip>& t);
};
