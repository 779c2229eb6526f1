// Templates name the framework's types, choices and references as the scenes write them.
#include <gtest/gtest.h>

#include "engine/reflect/Json.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "ui/ImageSlot.h"
#include "ui/UITween.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UITweenList.h"

using namespace engine;

namespace {

// Parses an inline JSON template, instantiates it and checks that type names, enum names, lists
// and object references arrive as live component fields. The type names resolve through the
// registrations made in the UiTest constructor. At the end the finished tweens are driven by name,
// once through a static call and once through a message.
class UiFrameworkTypesTest : public uitest::UiTest {};

TEST_F(UiFrameworkTypesTest, APanelTemplateBuildsItsTweensListsAndGauge) {
    // A plain "@" refers to the root object and "@Star" to the child of that name. The type of the
    // field decides what is taken from there: the list item gets the panel tween and warningTween
    // the screen tween, which is why Star carries both.
    auto panel = Template::FromJson(Json::parse(R"({
      "name": "ResultPanel",
      "components": [
        { "type": "RectTransform" },
        { "type": "CanvasGroup" },
        { "type": "Norvik::Widget::UITween", "tweenName": "Result", "tweenType": "CanvasGroupAlpha",
          "showEase": "OutBack", "showLoopType": "Yoyo", "showTargetAlpha": 1, "isHideFromTarget": false,
          "rootTarget": "@" },
        { "type": "Norvik::Widget::UITweenList", "showInterval": 0.1,
          "elementList": [ { "delayTime": 0.2, "items": [ "@Star" ] } ] },
        { "type": "ImageSlot", "strFormat": "F1", "warningTween": "@Star", "warningFillValue": [0.8, 1] }
      ],
      "children": [
        { "name": "Star", "components": [ { "type": "RectTransform" },
            { "type": "UITween", "tweenName": "Star1", "tweenType": "uiScale", "showTargetScale": [1, 1, 1] },
            { "type": "Norvik::Widget::UITween", "tweenName": "StarPanel" } ] }
      ] })"),
                                        "ResultPanel");
    GameObject* made = Instantiate(panel);
    ASSERT_NE(made, nullptr);
    // Getting an object back is not enough; building it must not have logged an error either.
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);

    auto* tween = made->GetComponent<Norvik::Widget::UITween>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->tweenType, Norvik::Widget::UITween::UITweenType::CanvasGroupAlpha);
    EXPECT_EQ(tween->showEase, kits::Ease::OutBack);
    EXPECT_EQ(tween->showLoopType, kits::LoopType::Yoyo);
    EXPECT_FALSE(tween->isHideFromTarget);
    EXPECT_EQ(tween->rootTarget.get(), made);
    EXPECT_FLOAT_EQ(tween->showTime, 0.5f);  // unwritten fields keep their defaults

    GameObject* star = made->transform()->GetChild(0)->gameObject();
    auto* list = made->GetComponent<Norvik::Widget::UITweenList>();
    ASSERT_EQ(list->elementList.size(), 1u);
    ASSERT_EQ(list->elementList[0].items.size(), 1u);
    EXPECT_EQ(list->elementList[0].items[0].get(), star->GetComponent<Norvik::Widget::UITween>());
    EXPECT_EQ(made->GetComponent<ImageSlot>()->warningTween.get(), star->GetComponent<UITween>());
    EXPECT_EQ(star->GetComponent<UITween>()->tweenType, UITween::UITweenType::uiScale);

    // Star1 is the name of the screen tween. The panel tween on the same object is called
    // StarPanel and belongs to the other class.
    UITween::ShowTween("Star1");
    EXPECT_TRUE(star->GetComponent<UITween>()->isShow);
    // Editor-bound events reach the name operations by method name.
    made->SendMessage("HideUIByName");
    EXPECT_TRUE(tween->isHide);
}

}  // namespace
