/*
 * Judges the player's car a single time instead of each frame: Begin schedules Detect by name,
 * Detect asks Qualifies, and only a yes is reported. Judge is empty, so the base's Update has no
 * say in the result.
 */
#include "levels/detectors/CarNeedDetect.h"

#include <memory>

#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "core/Main.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace {
// "Paint" + 1 matches "car1_Paint1" and, as the game always did, "car1_Paint12".
bool KeyHas(const std::shared_ptr<Item>& item, const std::string& part) {
    // A missing item counts as no match, and the null test must come before Key() is called.
    return item && item->Key().find(part) != std::string::npos;
}
}  // namespace

void CarNeedDetect::GetExData() {
    StarTaskDetector::GetExData();
    RegisterValue(needCar, "needCar");
    RegisterValue(CarName, "CarName");
    RegisterValue(needPaint, "needPaint");
    RegisterValue(paintId, "paintId");
    RegisterValue(needWheel, "needWheel");
    RegisterValue(wheelId, "wheelId");
    RegisterValue(needFullLevel, "needFullLevel");
    RegisterValue(missionId, "missionId");
}

// The string must match the name given to t.Method in Describe, which is how the delayed call is
// found.
void CarNeedDetect::Begin() { Invoke("Detect", kDetectDelay); }

void CarNeedDetect::Detect() {
    if (stopped_) return;
    // On a no, nothing is reported and Finish is not called, so the object stays active with its
    // star closed.
    if (Qualifies()) Earn();
}

bool CarNeedDetect::Qualifies() {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    std::string nowcar = user ? std::string(user->nowcar) : std::string();
    if (needCar && nowcar != CarName) return false;
    // The car's name alone settles the task here, so a missing car record matters only when paint,
    // wheels or level are asked for.
    if (!needPaint && !needWheel && !needFullLevel) return true;
    std::shared_ptr<Car> car = GameDataExtensions::TryGetCustom<Car>(nowcar);
    if (GameDataExtensions::IsNullOrEmpty(car)) {
        engine::LogWarning(gameObject()->name + ": no car record " + nowcar + ", the car task stays closed", this);
        return false;
    }
    if (needPaint && !KeyHas(car->nowpaint.get(), "Paint" + std::to_string(paintId))) return false;
    if (needWheel && !KeyHas(car->nowwheel.get(), "Wheel" + std::to_string(wheelId))) return false;
    // Level 5 exactly is required; level 4 fails.
    if (needFullLevel && car->nowLevel != kFullLevel) return false;
    return true;
}

void CarNeedDetect::Describe(engine::TypeBuilder<CarNeedDetect>& t) {
    t.Base<StarTaskDetector>();
    t.Field("needCar", &CarNeedDetect::needCar);
    t.Field("CarName", &CarNeedDetect::CarName);
    t.Field("needPaint", &CarNeedDetect::needPaint);
    t.Field("paintId", &CarNeedDetect::paintId);
    t.Field("needWheel", &CarNeedDetect::needWheel);
    t.Field("wheelId", &CarNeedDetect::wheelId);
    t.Field("needFullLevel", &CarNeedDetect::needFullLevel);
    t.Method("Detect", &CarNeedDetect::Detect);
}
