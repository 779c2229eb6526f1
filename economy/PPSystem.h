#pragma once
// The stamina timer of the current scene: the points the player has to start career levels. It
// lives on its own object made on first use in a scene and dies with the scene; the user record
// holds the points, so every change is stored at once.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class PPSystem : public engine::Script {
public:
    static inline engine::Ref<PPSystem> single;

    int nowPP = 0;
    int maxPP = 10;
    float onePPAddTime = 360.0f;  // seconds per point

    // The scene's timer, made on a new object "PPSystem" (not kept across scene loads) when none.
    static PPSystem* Instance();

    // Loads the points, the capacity and the period from the user record.
    void Init();
    // No lower bound: the caller makes sure a point is left.
    void UsePP(int value);
    void SaveData();

    static void Describe(engine::TypeBuilder<PPSystem>& t);
};
