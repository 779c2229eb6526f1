#include "ui/UiFrameworkTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/ImageSlot.h"
#include "ui/ONOFF.h"
#include "ui/ThreeStateButton.h"
#include "ui/TwoStateButton.h"
#include "ui/UITBtnTrigger.h"
#include "ui/UITween.h"
#include "ui/widget/UITBtnTrigger.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UITweenList.h"

void RegisterUiFrameworkTypes(engine::TypeRegistry& registry) {
    engine::RegisterEnum<UITween::UITweenType>({{"uiPosition", UITween::UITweenType::uiPosition},
                                                {"uiScale", UITween::UITweenType::uiScale},
                                                {"uiRotate", UITween::UITweenType::uiRotate},
                                                {"uiRectTransfrom", UITween::UITweenType::uiRectTransfrom},
                                                {"uiColor", UITween::UITweenType::uiColor}});
    using PanelTweenType = Norvik::Widget::UITween::UITweenType;
    engine::RegisterEnum<PanelTweenType>({{"uiPosition", PanelTweenType::uiPosition},
                                          {"uiScale", PanelTweenType::uiScale},
                                          {"uiRotate", PanelTweenType::uiRotate},
                                          {"uiRectTransfrom", PanelTweenType::uiRectTransfrom},
                                          {"uiColor", PanelTweenType::uiColor},
                                          {"CanvasGroupAlpha", PanelTweenType::CanvasGroupAlpha},
                                          {"FillAmount", PanelTweenType::FillAmount},
                                          {"uiColorGradient", PanelTweenType::uiColorGradient}});
    engine::RegisterEnum<UITBtnTrigger::UITweenButtonEventType>(
        {{"OnClick", UITBtnTrigger::UITweenButtonEventType::OnClick},
         {"OnUp", UITBtnTrigger::UITweenButtonEventType::OnUp},
         {"OnDown", UITBtnTrigger::UITweenButtonEventType::OnDown}});
    using PanelButtonEvent = Norvik::Widget::UITBtnTrigger::UITweenButtonEventType;
    engine::RegisterEnum<PanelButtonEvent>({{"OnClick", PanelButtonEvent::OnClick},
                                            {"OnUp", PanelButtonEvent::OnUp},
                                            {"OnDown", PanelButtonEvent::OnDown}});

    registry.Register<ShowHideTween>();
    registry.Register<UITween>();
    registry.Register<UITBtnTrigger>();
    registry.Register<Norvik::Widget::UITween>();
    registry.Register<Norvik::Widget::UITBtnTrigger>();
    registry.Register<Norvik::Widget::UITweenList::TweenElement>();
    registry.Register<Norvik::Widget::UITweenList>();
    registry.Register<TwoStateButton>();
    registry.Register<ThreeStateButton>();
    registry.Register<ONOFF>();
    registry.Register<ImageSlot>();
}
