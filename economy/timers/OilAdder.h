#pragma once
// The fuel timer: one for the whole run, on its own kept object. It refills the tank one unit per
// period on the wall clock (also for the time the game was closed), burns fuel in steps while the
// throttle is pressed in free ride, and tells the fuel gauge once per emptying that the tank ran
// dry. The fuel itself lives in the user record, so every change is stored at once.
#include <string>

#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Routine;
class Text;
}  // namespace engine

class OilAdder : public SDKComponent {
public:
    static inline engine::Ref<OilAdder> sington;

    float oneLifeWaitTime = 18.0f;  // seconds for one unit to come back
    double lastLifeTime = 0.0;      // due time of the next unit
    float remainAddoilTime = 0.0f;  // seconds until the tank is full, for the displays
    std::string lastRemainTime_Oil = "lastRemainTime_Oil";
    bool decreaseOil = false;  // the throttle is pressed in free ride
    bool postOnBuyOil = true;  // the next empty tank tells the gauge
    float waitTimeToCheckDecreaseOil = 0.1f;
    float DecreaseOilPerSecond = 20.0f;  // fuel burnt by one drain step

    static constexpr const char* kFirstStartKey = "fristStart_Oil";

    // The timer, made with its kept object "OilAdderSington" on first use; arming and the credit
    // for an absence happen inside this first call.
    static OilAdder* GetSington();

    float OilPesent();
    bool OilIsFull();
    // False while free ride is driven, otherwise while the tank is not full.
    bool CanUpdateOil();
    // False while the driving scene is loaded: the clock credit waits until the player is back.
    bool CanAddOil();
    void AddPlayerLife(float i);
    // A reward: also pays in the driving scene.
    void WatchADsdPlayerLife(float i);
    void DecreasePLayerLife(float i);
    void DelayPost();

    static void SetTime(engine::Text* text, float seconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<OilAdder>& t);

private:
    void Init();
    void Regenerate();
    void Rearm();
    void AddClamped(float i);
    engine::Routine Drain();

    bool initialised_ = false;
    bool waitingForUser_ = false;
};
