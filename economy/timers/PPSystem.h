#pragma once
// The stamina timer of the current scene: the points the player spends to start career levels,
// one point back per period on the wall clock (also for the time the game was closed). It lives
// on its own object made on first use in a scene and dies with the scene; the user record holds
// the points, so every change is stored at once.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class PPSystem : public engine::Script {
public:
    static inline engine::Ref<PPSystem> single;

    static constexpr const char* kFirstStartKey = "PPSystemFristTimeInit";
    static constexpr const char* kDueTimeKey = "PPSystem_lastRemainTime_AddPP";

    int nowPP = 0;
    int maxPP = 10;
    float onePPAddTime = 360.0f;  // seconds per point
    float nowTime = 0.0f;         // the last lateness: due time − clock
    float remainAddTime = 0.0f;   // seconds until the last missing point is back
    double lastTime_AddPP = 0.0;  // due time of the next point

    // The scene's timer, made on a new object "PPSystem" (not kept across scene loads) when none;
    // a credit for the time away is paid inside this first call.
    static PPSystem* Instance();

    // Loads points, capacity and period from the user record, arms the timer on the very first
    // start and reads the due time.
    void Init();
    // Refused (false, nothing spent) when fewer than `value` points are left: the caller offers
    // the refill instead of starting the level.
    bool UsePP(int value);
    void AddPP(int value);
    // Adds ⌈hundredPercent % of the capacity⌉ points, capped; works without a timer in the scene.
    static void AddByWatchAd(int hundredPercent);
    void SaveData();
    bool isFull() const { return nowPP >= maxPP; }
    std::string GetTime() const;

    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<PPSystem>& t);

private:
    void Regenerate();
};
