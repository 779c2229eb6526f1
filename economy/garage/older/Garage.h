#pragma once
// The older garage controller of the garage screen: left and right buttons (or the paged car
// list) step through the cars, rows of item buttons put owned paints, wheels and side rails on the
// car, the upgrade and the car purchase ask first, a rewarded video gives the full upgrade at once,
// and play goes straight to the driving scene on one stamina point.
//
// As in the newer garage, purchases store the coins and what they bought together, upgrades stop
// at level 5, an owned car is not bought again, and a locked car is not played.
#include <memory>
#include <vector>

#include "core/records/Car.h"
#include "economy/rewards/RewardShowGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kits/notify/Notification.h"
#include "services/SDKComponent.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class ItemListCtrl;

class Garage : public SDKComponent {
public:
    static constexpr int kMaxLevel = 5;

    std::vector<std::shared_ptr<Car>> cars;
    std::vector<engine::Ref<engine::GameObject>> carShows;
    int nowCar = 0;
    engine::Ref<engine::Transform> busSpace;
    bool isnowPageLock = false;
    engine::Ref<engine::GameObject> leftButton, rightButton;
    engine::Ref<engine::Text> carNeedMoney, upDateNeedMoney;
    engine::Ref<ItemListCtrl> paints, wheels, borads;
    // The stat bars, filled to their share.
    engine::Ref<engine::Image> speedLevel, speedMaxLevel, handlLevel, handlMaxLevel;
    engine::Ref<engine::GameObject> daily;

    void Start() override;
    void OnDestroy() override;

    void FreashPage();
    void OnLeft();
    void OnRight();
    void PaintClick();
    void WheelClick();
    void UpgradeClick();
    void BoardClick();
    void ChangeColor(kits::Notification note);
    void ChangeWheel(kits::Notification note);
    void ChangeBoard(kits::Notification note);
    void Play();
    void OnClickUpdate();
    void UpgradeYes();
    void BuyCar();
    void BuyCarYes();
    void OnFullUpdate();
    void OnRewardAdCompleted() override;
    void OnFullUpdateseecced();
    void NoAdTip();
    void GoShop();
    void OnBack();
    std::shared_ptr<Car> GetNowCar() const;

    static void Describe(engine::TypeBuilder<Garage>& t);

private:
    void LoadCars();
    void ShowOnly(const char* shown, std::initializer_list<const char*> all);
    void FullUpgrade();

    RewardShowGuard fullUpgradeVideo_;
};
