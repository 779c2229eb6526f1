/*
 * Enters the economy's components, data records and enums into the reflection system in one pass.
 * Types go into the registry passed by the caller, while enum tables go through the free function
 * RegisterEnum, which is given no registry. Each enum is entered ahead of the class that declares
 * it, and nested records ahead of their outer class. Register is a template over the class itself,
 * so the long include list supplies the definitions it works on.
 */
#include "economy/EconomyTypes.h"

#include "economy/daily/CoinItem.h"
#include "economy/daily/DailyBonusControl.h"
#include "economy/daily/DailyBonusCtrl.h"
#include "economy/daily/DayItem.h"
#include "economy/daily/DailyPanelW.h"
#include "economy/daily/DayBonusData.h"
#include "economy/daily/DayLayoutMove.h"
#include "economy/daily/OneDayItem.h"
#include "economy/dialogs/OilAddCanvas.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/garage/Garage.h"
#include "economy/gift/ButtonScaleTween_FlyReward.h"
#include "economy/gift/DialogPanel_FlyReward.h"
#include "economy/gift/FlyFollowSpline.h"
#include "economy/gift/FlyRewardControl.h"
#include "economy/gift/FlyRewards.h"
#include "economy/gift/FlyRewardsDemo.h"
#include "economy/gift/WatchAdWitchTwoStates_FlyReward.h"
#include "economy/garage/GarageUnlockCheck.h"
#include "economy/garage/lists/BuyCarControl.h"
#include "economy/garage/lists/BuyCarItemView.h"
#include "economy/garage/lists/CarItemsView.h"
#include "economy/garage/lists/PaintItemControl.h"
#include "economy/garage/lists/WheelItemControl.h"
#include "economy/garage/older/CarButtonDrag.h"
#include "economy/garage/older/CarListView.h"
#include "economy/garage/older/CarPreviewButton.h"
#include "economy/garage/older/Garage.h"
#include "economy/garage/older/ItemBuyButton.h"
#include "economy/garage/older/ItemListCtrl.h"
#include "economy/rewards/Coins.h"
#include "economy/rewards/FinalPosition.h"
#include "economy/rewards/FlyingMoney.h"
#include "economy/rewards/RewardResponses.h"
#include "economy/rewards/RewardResponses_Old.h"
#include "economy/rewards/moneyShow.h"
#include "economy/rewards/NoADAvailable.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "economy/rewards/RewardWatchAdButtonItem.h"
#include "economy/rewards/ShopW.h"
#include "economy/rewards/ShopWacthAd.h"
#include "economy/rewards/WatchADsGetRewardNoWait.h"
#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "economy/rewards/WatchAdGetReward.h"
#include "economy/rewards/WatchAdGetRewardButtonEffect.h"
#include "economy/rewards/WatchAdGetRewardInGame.h"
#include "economy/skip/NextLevelIsUnlock.h"
#include "economy/skip/SkipLevelButton.h"
#include "economy/skip/WatchADsToSkipLevel.h"
#include "economy/timers/OiShowlPanel.h"
#include "economy/timers/OilAdder.h"
#include "economy/timers/OilSlider.h"
#include "economy/timers/OilUseCheck.h"
#include "economy/timers/PPSystem.h"
#include "economy/unlock/UnlockAllItems_Cars.h"
#include "economy/unlock/UnlockAllItems_Levels.h"
#include "economy/unlock/UnlockAllItems_Scenes.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "economy/unlock/WatchAdToUnlockItem.h"
#include "engine/reflect/TypeRegistry.h"

// A new economy class needs both its header above and a Register line here. The title test calls
// the engine and kit registration before the game's, and components such as CoinItem build on
// engine classes, so keep that order when calling this.
void RegisterEconomyTypes(engine::TypeRegistry& registry) {
    using Anchor = FinalPosition::PositionType;
    // Names and values are paired by hand. The compiler does not tie a string to its enumerator,
    // so a renamed one keeps its old string until it is edited here, and a new one has no name
    // until a pair is added. Each pair carries its own value, so the place in the list does not
    // set the number.
    engine::RegisterEnum<Anchor>({{"Money", Anchor::Money},
                                  {"Gold", Anchor::Gold},
                                  {"Hp", Anchor::Hp},
                                  {"LevelTime", Anchor::LevelTime},
                                  {"ChallengeTime", Anchor::ChallengeTime},
                                  {"Score", Anchor::Score},
                                  {"Bullet", Anchor::Bullet},
                                  {"Gun", Anchor::Gun},
                                  {"None", Anchor::None},
                                  {"Oil", Anchor::Oil},
                                  {"FWindow", Anchor::FWindow},
                                  {"CheckPoints", Anchor::CheckPoints},
                                  {"TokenKeys", Anchor::TokenKeys},
                                  {"Energy", Anchor::Energy}});
    // These strings keep the enumerators' lower-case first letters, so a search by the capitalised
    // form would be a different string.
    engine::RegisterEnum<DailyBonusControl::loopType>({{"continueLastDay", DailyBonusControl::loopType::continueLastDay},
                                                       {"restart", DailyBonusControl::loopType::restart}});
    // UnlockItemData has no header named after it in the list above; it comes in through another
    // include. It stands ahead of the unlock classes registered next.
    registry.Register<UnlockItemData>();
    registry.Register<UnlockTypePanel>();
    registry.Register<WatchAdToUnlockItem>();
    registry.Register<UnlockAllItems_Cars>();
    registry.Register<UnlockAllItems_Scenes>();
    registry.Register<UnlockAllItems_Levels>();
    registry.Register<RewardResponses>();
    registry.Register<RewardResponses_Old>();
    registry.Register<FlyingMoney>();
    registry.Register<Coins>();
    registry.Register<moneyShow>();
    // OneDayItem comes before CoinItem, which names it as its base in Describe. Keep a base ahead
    // of the classes derived from it.
    registry.Register<OneDayItem>();
    registry.Register<CoinItem>();
    // DailyBonusControl and the DailyBonusCtrl further down are separate classes with their own
    // headers, so neither line replaces the other.
    registry.Register<DailyBonusControl>();
    // The nested record is entered before DayBonusData, the class that declares it.
    registry.Register<DayBonusData::dayData>();
    registry.Register<DayBonusData>();
    registry.Register<DayLayoutMove>();
    registry.Register<DailyPanelW>();
    registry.Register<DayItem>();
    registry.Register<DailyBonusCtrl>();
    registry.Register<PPSystem>();
    // Two classes are called Garage, one in the ozm namespace and one global. Both are registered,
    // so the qualifier decides which one a line means.
    registry.Register<ozm::Garage>();
    registry.Register<GarageUnlockCheck>();
    // The three names tell in which of the engine's update passes the spline follower is to move,
    // and they are entered just before the follower itself.
    engine::RegisterEnum<FlyFollowSpline::UpdateType>({{"Update", FlyFollowSpline::UpdateType::Update},
                                                       {"LateUpdate", FlyFollowSpline::UpdateType::LateUpdate},
                                                       {"FixedUpdate", FlyFollowSpline::UpdateType::FixedUpdate}});
    registry.Register<FlyFollowSpline>();
    // The name is given explicitly and includes the outer class, which sets this nested record
    // apart from another ActionConfigure elsewhere. The other lines here leave the name to the
    // registry.
    registry.Register<FlyRewards::ActionConfigure>("FlyRewards.ActionConfigure");
    registry.Register<FlyRewards>();
    registry.Register<FlyRewardsDemo>();
    registry.Register<FlyRewardControl>();
    registry.Register<DialogPanel_FlyReward>();
    registry.Register<WatchAdWitchTwoStates_FlyReward>();
    registry.Register<ButtonScaleTween_FlyReward>();
    // This ItemType belongs to CarItemsView alone. ItemBuyButton declares its own enum of the same
    // name, so each needs its own table even though both have wheel and paint.
    engine::RegisterEnum<CarItemsView::ItemType>(
        {{"wheel", CarItemsView::ItemType::wheel}, {"paint", CarItemsView::ItemType::paint}});
    registry.Register<BuyCarItemView>();
    registry.Register<CarItemsView>();
    registry.Register<BuyCarControl>();
    registry.Register<PaintItemControl>();
    registry.Register<WheelItemControl>();
    // The leading colons pick the global Garage, as opposed to ozm::Garage registered above.
    registry.Register<::Garage>();
    // Besides wheel and paint this enum has board, so the table of CarItemsView cannot stand in
    // for it.
    engine::RegisterEnum<ItemBuyButton::ItemType>({{"wheel", ItemBuyButton::ItemType::wheel},
                                                   {"paint", ItemBuyButton::ItemType::paint},
                                                   {"board", ItemBuyButton::ItemType::board}});
    registry.Register<ItemBuyButton>();
    registry.Register<ItemListCtrl>();
    registry.Register<CarButtonDrag>();
    registry.Register<CarListView>();
    registry.Register<CarPreviewButton>();
    registry.Register<OilAdder>();
    registry.Register<OilSlider>();
    registry.Register<OiShowlPanel>();
    registry.Register<OilUseCheck>();
    registry.Register<RewardWatchAdButton>();
    registry.Register<RewardWatchAdButtonItem>();
    registry.Register<WatchAdButtonWithTwoStates>();
    registry.Register<WatchAdGetReward>();
    registry.Register<WatchAdGetRewardInGame>();
    registry.Register<WatchADsGetRewardNoWait>();
    registry.Register<WatchAdGetRewardButtonEffect>();
    registry.Register<ShopWacthAd>();
    registry.Register<ShopW>();
    registry.Register<NoADAvailable>();
    registry.Register<PPAdderCanvas>();
    registry.Register<OilAddCanvas>();
    registry.Register<SkipLevelButton>();
    // As with Garage, a global class and an ozm class share this name, and dropping either line
    // would leave one of them unregistered.
    registry.Register<WatchADsToSkipLevel>();
    registry.Register<ozm::WatchADsToSkipLevel>();
    registry.Register<NextLevelIsUnlock>();
    // Its PositionType table was entered at the very start of the function, so a change to that
    // enum means editing there and not here.
    registry.Register<FinalPosition>();
}
