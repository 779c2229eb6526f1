/*
 * Builds a menu from JSON, clicks its button and then does the same with a copy of the whole menu.
 * The template names component types and methods as strings, so they must be in the type registry
 * before it is instantiated. The button's onClick entries reach a counter on the menu's root, and
 * the counts show which menu a click went to.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// Receives the button's calls. Describe publishes both methods under the names that the onClick
// entries use; a method left out there could not be found by name.
class ClickCounter : public Script {
public:
    int hits = 0;
    int lastArg = 0;
    void Hit() { ++hits; }
    void HitWith(int n) { lastArg = n; }
    static void Describe(TypeBuilder<ClickCounter>& t) {
        t.Base<Script>();
        t.Method("Hit", &ClickCounter::Hit);
        t.Method("HitWith", &ClickCounter::HitWith);
    }
};

class UiTemplateTest : public UiTest {
protected:
    UiTemplateTest() { TypeRegistry::Global().Register<ClickCounter>("ClickCounter"); }
};

TEST_F(UiTemplateTest, AMenuBuiltFromDataLaysOutAndAnswersClicks) {
    // "@" leads to the menu's root object, which holds the ClickCounter, and not to the button
    // that owns the entries. The second entry passes 7 through to HitWith.
    auto menu = Template::FromJson(Json::parse(R"({
        "name": "Menu",
        "components": [ { "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 2 }, { "type": "ClickCounter" } ],
        "children": [ {
            "name": "Play",
            "components": [
                { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                  "sizeDelta": [200, 80], "anchoredPosition": [40, 60] },
                { "type": "Image", "color": { "r": 1, "g": 0, "b": 0, "a": 1 } },
                { "type": "Button", "transition": "None",
                  "onClick": [ { "target": "@", "component": "ClickCounter", "method": "Hit" },
                               { "target": "@", "component": "ClickCounter", "method": "HitWith", "arg": 7 } ] } ]
        } ]
    })"), "Menu");
    GameObject* root = Instantiate(menu);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(tw.log().Contains(LogLevel::Error, ""));
    auto* play = dynamic_cast<RectTransform*>(root->transform()->Find("Play"));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->sizeDelta(), Vector2(200, 80));

    ScriptedInput& input = ScriptedInput::Install(tw.world());
    // Play covers x 40 to 240 and y 60 to 140, so this point is inside it.
    input.Click({100, 100});
    tw.Step(3);
    auto* counter = root->GetComponent<ClickCounter>();
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(counter->lastArg, 7);

    // A copy keeps its rects and calls its own counter.
    GameObject* copy = Instantiate(root);
    auto* copiedPlay = dynamic_cast<RectTransform*>(copy->transform()->Find("Play"));
    ASSERT_NE(copiedPlay, nullptr);
    EXPECT_EQ(copiedPlay->anchoredPosition(), Vector2(40, 60));
    EXPECT_EQ(copiedPlay->GetComponent<Image>()->color, Color::red());
    // Both menus lie at the same place, so the higher order decides that the copy takes the click.
    // The original's count has to stay at 1.
    copy->GetComponent<Canvas>()->sortingOrder = 3;  // on top of the original
    input.Click({100, 100});
    tw.Step(3);
    EXPECT_EQ(copy->GetComponent<ClickCounter>()->hits, 1);
    EXPECT_EQ(counter->hits, 1);
}

}  // namespace
