/*
 * Enters the UI component types and the names of their enum values into the engine's reflection,
 * in one straight run without branches. Two families share class names: UITween and UITBtnTrigger
 * exist both globally and in Norvik::Widget, and each is registered as a type of its own. The list
 * keeps an order: an enum comes before the component it is nested in, an element type before its
 * list or owner, and a base such as ShowHideTween or UiLoopTween before the tweens built on it. A
 * new component needs both its include and its line here.
 */
#include "ui/UiFrameworkTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/ImageSlot.h"
#include "ui/ONOFF.h"
#include "ui/ThreeStateButton.h"
#include "ui/TwoStateButton.h"
#include "ui/UITBtnTrigger.h"
#include "ui/UITween.h"
#include "ui/anim/AnchorPositionAnimation.h"
#include "ui/anim/ButtonScaleTween.h"
#include "ui/anim/ScaleAnimation.h"
#include "ui/anim/TextAnimation.h"
#include "ui/anim/UIParticlesManage.h"
#include "ui/anim/UiAnimation.h"
#include "ui/anim/UiLoopTween.h"
#include "ui/anim/UnlockAnimate.h"
#include "ui/color/ColorShow.h"
#include "ui/color/ColorSlot.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/dropdown/DropDownItemElement.h"
#include "ui/menus/AT.h"
#include "ui/menus/SettingPanelW.h"
#include "ui/menus/TopBarW.h"
#include "ui/menus/UIW.h"
#include "ui/paging/PagePoint1.h"
#include "ui/paging/PageSelect.h"
#include "ui/paging/SelectType1.h"
#include "ui/panels/CompositieWidget.h"
#include "ui/panels/WidgetButton.h"
#include "ui/panels/WidgetConflictDetect.h"
#include "ui/panels/WidgetData.h"
#include "ui/panels/WidgetDatabase.h"
#include "ui/panels/WidgetManager.h"
#include "ui/panels/WidgetPopAndCacheButton.h"
#include "ui/panels/WidgetPushData.h"
#include "ui/rewards/GetRewardAnim.h"
#include "ui/rewards/NumberShowWithAnim.h"
#include "ui/scroll/EmptyTouchAutoActionDeal.h"
#include "ui/scroll/ScrollRectAdjust.h"
#include "ui/scroll/ScrollableText.h"
#include "ui/scroll/ScrollbarAdjust.h"
#include "ui/widget/UITBtnTrigger.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UITweenList.h"

void RegisterUiFrameworkTypes(engine::TypeRegistry& registry) {
    // C++ offers no list of an enum's names at run time, so each value is paired with its text by
    // hand. A new enumerator needs a pair here and also a case in UITween::AnimatedProperty, which
    // otherwise answers None for it. The strings repeat the enumerators letter by letter,
    // uiRectTransfrom included.
    engine::RegisterEnum<UITween::UITweenType>({{"uiPosition", UITween::UITweenType::uiPosition},
                                                {"uiScale", UITween::UITweenType::uiScale},
                                                {"uiRotate", UITween::UITweenType::uiRotate},
                                                {"uiRectTransfrom", UITween::UITweenType::uiRectTransfrom},
                                                {"uiColor", UITween::UITweenType::uiColor}});
    using PanelTweenType = Norvik::Widget::UITween::UITweenType;
    // The panel framework's enum is a separate C++ type, so the pairs above do not cover it. It
    // has the same five names and three more: CanvasGroupAlpha, FillAmount and uiColorGradient.
    engine::RegisterEnum<PanelTweenType>({{"uiPosition", PanelTweenType::uiPosition},
                                          {"uiScale", PanelTweenType::uiScale},
                                          {"uiRotate", PanelTweenType::uiRotate},
                                          {"uiRectTransfrom", PanelTweenType::uiRectTransfrom},
                                          {"uiColor", PanelTweenType::uiColor},
                                          {"CanvasGroupAlpha", PanelTweenType::CanvasGroupAlpha},
                                          {"FillAmount", PanelTweenType::FillAmount},
                                          {"uiColorGradient", PanelTweenType::uiColorGradient}});
    // UITBtnTrigger itself declares only Fire; the enum's name reaches it through its base,
    // TweenButtonTrigger<UITBtnTrigger>.
    engine::RegisterEnum<UITBtnTrigger::UITweenButtonEventType>(
        {{"OnClick", UITBtnTrigger::UITweenButtonEventType::OnClick},
         {"OnUp", UITBtnTrigger::UITweenButtonEventType::OnUp},
         {"OnDown", UITBtnTrigger::UITweenButtonEventType::OnDown}});
    using PanelButtonEvent = Norvik::Widget::UITBtnTrigger::UITweenButtonEventType;
    // The panel trigger's event type gets its own registration, with the same three names as the
    // screen trigger's.
    engine::RegisterEnum<PanelButtonEvent>({{"OnClick", PanelButtonEvent::OnClick},
                                            {"OnUp", PanelButtonEvent::OnUp},
                                            {"OnDown", PanelButtonEvent::OnDown}});

    // UITween names this class as its base in Describe, so the base goes in first.
    registry.Register<ShowHideTween>();
    registry.Register<UITween>();
    registry.Register<UITBtnTrigger>();
    // The namespace must be written out here: plain UITween would name the screens' class from the
    // line above once more and leave the panel tween unregistered.
    registry.Register<Norvik::Widget::UITween>();
    registry.Register<Norvik::Widget::UITBtnTrigger>();
    // The element is a nested type with a registration of its own, placed before the list that it
    // belongs to.
    registry.Register<Norvik::Widget::UITweenList::TweenElement>();
    registry.Register<Norvik::Widget::UITweenList>();
    registry.Register<TwoStateButton>();
    registry.Register<ThreeStateButton>();
    registry.Register<ONOFF>();
    registry.Register<ImageSlot>();

    // The panel stack, its panels and buttons, the dialogs and the menu panels.
    using Norvik::Widget::WidgetName;
    // Every pair carries its value explicitly, so the place of an entry in this list does not
    // decide its number. None has a name too, which lets the value for no panel be written as text
    // like the others.
    engine::RegisterEnum<WidgetName>({{"TopBar", WidgetName::TopBar},
                                      {"ShopPanel", WidgetName::ShopPanel},
                                      {"SettingPanel", WidgetName::SettingPanel},
                                      {"DailyPanel", WidgetName::DailyPanel},
                                      {"LevelSelectPanel", WidgetName::LevelSelectPanel},
                                      {"None", WidgetName::None},
                                      {"ModesSelectPanel", WidgetName::ModesSelectPanel}});
    registry.Register<WidgetData>();
    // This one differs from its neighbours: WidgetDatabase sets up a loader through its own static
    // function and is not passed to the registry as a component type.
    WidgetDatabase::RegisterLoader();
    registry.Register<Norvik::Widget::WidgetPushData>();
    registry.Register<Norvik::Widget::Widget>();
    // Same pattern as the tween list: the nested tab element first, then the widget that declares
    // it.
    registry.Register<Norvik::Widget::CompositieWidget::TabWidgetElement>();
    registry.Register<Norvik::Widget::CompositieWidget>();
    registry.Register<Norvik::Widget::WidgetManager>();
    registry.Register<Norvik::Widget::WidgetButton>();
    registry.Register<Norvik::Widget::WidgetConflictDetect>();
    registry.Register<Norvik::Widget::WidgetPopAndCacheButton>();
    registry.Register<Norvik::Widget::TopBarW>();
    registry.Register<Norvik::Widget::SettingPanelW>();
    registry.Register<Norvik::Widget::AT>();
    registry.Register<Norvik::Widget::UIW>();
    // From here on the types are global again, without the Norvik::Widget prefix.
    registry.Register<InfoWindowsCtrl>();
    registry.Register<MessageBox>();
    // The direction names are in place before DropDownItem, the class that declares the enum, is
    // registered below.
    engine::RegisterEnum<DropDownItem::DropDownDirction>({{"Up", DropDownItem::DropDownDirction::Up},
                                                          {"Down", DropDownItem::DropDownDirction::Down},
                                                          {"Left", DropDownItem::DropDownDirction::Left},
                                                          {"Right", DropDownItem::DropDownDirction::Right}});
    registry.Register<DropDownItemElement>();
    registry.Register<DropDownItem>();
    registry.Register<GetRewardAnim>();
    registry.Register<NumberShowWithAnim>();
    registry.Register<PageSelect>();
    registry.Register<SelectType1>();
    registry.Register<PagePoint1>();
    registry.Register<UiAnimation>();
    // Its three template fields refer to UiAnimation, registered just before it.
    registry.Register<UIParticlesManage>();
    registry.Register<UnlockAnimate>();
    // The base of the scale, anchor position and text animations that follow. ButtonScaleTween,
    // further down, builds directly on engine::Script instead.
    registry.Register<UiLoopTween>();
    registry.Register<ScaleAnimation>();
    registry.Register<AnchorPositionAnimation>();
    registry.Register<TextAnimation>();
    registry.Register<ButtonScaleTween>();
    registry.Register<ColorSlot>();
    registry.Register<ColorShow>();
    // Belongs to EmptyTouchAutoActionDeal, the last registration of the function, and not to the
    // scroll types in between.
    engine::RegisterEnum<EmptyTouchAutoActionDeal::LoopType>(
        {{"Restart", EmptyTouchAutoActionDeal::LoopType::Restart},
         {"Yoyo", EmptyTouchAutoActionDeal::LoopType::Yoyo}});
    registry.Register<ScrollRectAdjust>();
    registry.Register<ScrollableText>();
    registry.Register<ScrollbarAdjust>();
    registry.Register<EmptyTouchAutoActionDeal>();
}
