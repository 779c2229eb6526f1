#pragma once
// The garage of the scene "Garage": every car of the game data as a showroom model, its paints,
// wheels and five upgrade steps, the car, paint and wheel lists, four tabs, the stat bars, the
// unlock of the car on show, and play through the mode panel.
//
// Purchases take the coins and store what they bought in one stored-settings transaction. An
// upgrade stops at level 5 in the operation itself, and an owned car is never bought again.
// Paint and wheels may be tried on while locked; leaving the garage, changing the car or starting
// play puts the last owned ones back before anything else reads the record.
#include <memory>
#include <string>
#include <vector>

#include "core/records/Car.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kits/notify/Notification.h"
#include "services/SDKComponent.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
namespace kits {
class ListView;
}
class BuyCarControl;
class PaintItemControl;
class WheelItemControl;
class ThreeStateButton;
class UnlockTypePanel;
class UnlockAllItems_Cars;

namespace ozm {

class Garage : public SDKComponent {
public:
    static constexpr int kMaxLevel = 5;

    static inline engine::Ref<Garage> single;

    std::vector<std::shared_ptr<Car>> cars;
    std::vector<engine::Ref<engine::GameObject>> carShows;
    int nowCar = 0;
    engine::Ref<engine::Transform> busSpace;

    engine::Ref<engine::Image> speedLevel, speedMaxLevel, handlLevel, handlMaxLevel;
    engine::Ref<engine::Image> speedLevel2, speedMaxLevel2, handlLevel2, handlMaxLevel2;
    engine::Ref<engine::Image> levleImage;
    engine::Ref<engine::Text> upDateNeedMoney;
    bool isnowPageLock = false;

    engine::Ref<kits::ListView> buyCarScroller, paintScroller, wheelScroller;
    engine::Ref<BuyCarControl> CarControl;
    engine::Ref<PaintItemControl> paintItemControl;
    engine::Ref<WheelItemControl> wheelControl;
    engine::Ref<ThreeStateButton> paintButton, wheelButton, upgredeButton, buyCarButton;
    engine::Ref<UnlockTypePanel> unlockPanel;
    engine::Ref<UnlockAllItems_Cars> unlockAllCars;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void FreashPage();
    void FreshUnlockAllItem();
    void BuyCarClick();
    void PaintClick();
    void WheelClick();
    void UpgradeClick();
    void BuyCarDragEnd(int i);
    void PaintDragEnd(int i);
    void WheelDragEnd(int i);
    int GetNowPaintNumber();
    int GetNowWheelNumber();
    std::shared_ptr<Car> GetNowCar() const;
    void ChangeColor(kits::Notification note);
    void ChangeWheel(kits::Notification note);
    void CheckCarSurface();
    void Play();
    void OnModePlay();
    void OnClickUpdate();
    void UpgradeYes();
    void UpgradeVehicleSuccess();
    void OnRewardAdCompleted() override;
    void OnFullUpdate() {}
    void BuyCar();
    void BuyCarYes();
    void UnlockVehicleSuccess();
    void GoShop();

    static void Describe(engine::TypeBuilder<Garage>& t);

private:
    void CheckCarSurface(const std::shared_ptr<Car>& car);
    void ShowBanner(const char* shown);
    void ChooseTab(ThreeStateButton* chosen);
    void ItemDragEnd(int i, bool paint);
    void ChangeItem(const kits::Notification& note, bool paint);
    // Whether an item is owned, asked of the car's own list entry of that key (the one purchases
    // change) when there is one.
    static bool Owned(const std::shared_ptr<Car>& car, const std::shared_ptr<Item>& item, bool paint);
    static void Fill(engine::Image* bar, float value);

    int noteFreash_ = 0;
};

}  // namespace ozm
