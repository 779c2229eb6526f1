/*
 * Exercises scrollbar, button, image and dropdown, partly through direct calls and partly through
 * scripted mouse input on a canvas. Queued input takes effect only as the world steps, so each
 * click or drag is followed by a few steps before anything is checked. Expected numbers follow
 * from the rects set up in each test, so moving or resizing a box means working out the click
 * points again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// The canvas and the scripted input are made for each test, after the base class has built tw,
// which the input is installed into.
class WidgetTest : public UiTest {
protected:
    Canvas* canvas = MakeCanvas();
    ScriptedInput& input = ScriptedInput::Install(tw.world());
};

TEST_F(WidgetTest, ScrollbarHandleSpansItsShareInTheBarsDirection) {
    struct Case {
        Scrollbar::Direction direction;
        float value, size;
        Vector2 anchorMin, anchorMax;
    };
    // The handle starts at value * (1 - size) along the bar's direction and spans size.
    // BottomToTop at 0.5 with size 0.2 starts at 0.5 * 0.8 = 0.4 and ends at 0.6. The reversed
    // directions mirror this: TopToBottom at 0.25 lies 0.2 below the top, so it spans 0.6 to 0.8.
    // Across the bar the anchors stay at 0 and 1.
    const std::vector<Case> cases = {
        {Scrollbar::Direction::LeftToRight, 0.0f, 0.25f, {0, 0}, {0.25f, 1}},
        {Scrollbar::Direction::LeftToRight, 1.0f, 0.25f, {0.75f, 0}, {1, 1}},
        {Scrollbar::Direction::RightToLeft, 0.0f, 0.25f, {0.75f, 0}, {1, 1}},
        {Scrollbar::Direction::BottomToTop, 0.5f, 0.2f, {0, 0.4f}, {1, 0.6f}},
        {Scrollbar::Direction::TopToBottom, 0.25f, 0.2f, {0, 0.6f}, {1, 0.8f}},
    };
    RectTransform* barRect = MakeBox("bar", canvas->transform(), 0, 0, 200, 20);
    RectTransform* handle = MakeRect("handle", barRect);
    auto* bar = barRect->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = handle;
    for (const Case& c : cases) {
        bar->SetDirection(c.direction, false);
        bar->SetSize(c.size);
        bar->SetValueWithoutNotify(c.value);
        bar->SetValueWithoutNotify(c.value == 0 ? 1.0f : 0.0f);  // force a change, then back
        bar->SetValueWithoutNotify(c.value);
        EXPECT_NEAR(handle->anchorMin().x, c.anchorMin.x, 1e-5);
        EXPECT_NEAR(handle->anchorMin().y, c.anchorMin.y, 1e-5);
        EXPECT_NEAR(handle->anchorMax().x, c.anchorMax.x, 1e-5);
        EXPECT_NEAR(handle->anchorMax().y, c.anchorMax.y, 1e-5);
    }
    bar->numberOfSteps = 3;
    // Three steps allow 0, 0.5 and 1, and 0.3 is nearest to 0.5.
    bar->SetValueWithoutNotify(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // Values beyond the range are clamped to its end.
    bar->SetValueWithoutNotify(7.0f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

TEST_F(WidgetTest, DraggingTheScrollbarHandleSetsTheValue) {
    RectTransform* barRect = MakeBox("bar", canvas->transform(), 100, 100, 200, 20);
    RectTransform* handle = MakeRect("handle", barRect);
    // MakeRect gives a size delta of 100 x 100, which would be added to the anchored span. At zero
    // the handle is exactly as large as its anchors say, and the pixel positions below depend on
    // that.
    handle->SetSizeDelta({0, 0});
    barRect->gameObject()->AddComponent<Image>();
    auto* bar = barRect->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = handle;
    bar->SetSize(0.5f);
    bar->SetValueWithoutNotify(0.0f);
    std::vector<float> seen;
    bar->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The handle covers x 100..200; grab its middle and pull it 50 px right: half its travel.
    input.MouseDrag({{150, 110}, {200, 110}}, 2);
    tw.Step(4);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 0.5f, 1e-4);

    // After the drag the handle covers x 150 to 250, so 290 is on the bar but past it. A page is
    // the handle's size: 0.5 + 0.5 = 1.
    input.Click({290, 110});  // beside the handle: a page on
    tw.Step(3);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4);
}

TEST_F(WidgetTest, ButtonTintFollowsPointerAndCanvasGroup) {
    RectTransform* panel = MakeBox("panel", canvas->transform(), 0, 0, 1280, 720);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* rt = MakeBox("button", panel, 100, 100, 100, 100);
    auto* image = rt->gameObject()->AddComponent<Image>();
    // Added after the Image on the same object, which the button then takes as its target graphic
    // without being told.
    auto* button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EXPECT_EQ(button->targetGraphic.get(), image) << "finds its graphic";

    input.SetMousePosition({150, 150});
    input.PressMouse(0, 1);
    tw.Step(2);
    tw.StepSeconds(0.2);  // past the fade
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    // The release comes while the pointer is still over the button and so counts as a click; the
    // pointer leaves one frame later.
    input.ReleaseMouse();
    input.SetMousePosition({600, 600}, 1);
    tw.Step(2);
    tw.StepSeconds(0.2);
    EXPECT_EQ(image->tint(), button->colors.selectedColor) << "pressed last, so selected";
    EXPECT_EQ(clicks, 1);

    // The group sits on the parent panel, yet it disables the button: its tint fades to the
    // disabled colour and the later click is not counted.
    group->interactable = false;
    tw.Step();
    tw.StepSeconds(0.2);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    input.Click({150, 150});
    tw.Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ImageNativeSizeAndFill) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 48, 32), {0.5f, 0.5f}, 200.0f);
    auto* image = MakeRect("image", canvas->transform())->gameObject()->AddComponent<Image>();
    image->sprite = sprite;
    // The size comes from the sprite's 48 x 32 rect, not from the 64 px wide texture: 48 * 100 /
    // 200 = 24 and 32 * 100 / 200 = 16.
    image->SetNativeSize();  // a 200 ppu sprite on a 100 ppu canvas shows at half its pixels
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(24, 16));
    EXPECT_FLOAT_EQ(image->PreferredSize(0), 24);
    // Fill amounts outside 0 to 1 are clamped, at both ends.
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(WidgetTest, DropdownOpensAListPicksAnOptionAndCloses) {
    RectTransform* root = MakeBox("dropdown", canvas->transform(), 100, 500, 200, 30);
    root->gameObject()->AddComponent<Image>();
    auto* caption = MakeRect("caption", root)->gameObject()->AddComponent<Text>();
    // The template: a list below the drop-down holding one 30 px item with a toggle and a label.
    RectTransform* tmpl = MakeBox("template", root, 0, -90, 200, 90);
    RectTransform* contentRect = MakeRect("content", tmpl);
    // Content and item hang from the top edge and stretch across the width, so further items
    // extend the list downwards.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 30});
    contentRect->SetAnchoredPosition({0, 0});
    RectTransform* item = MakeRect("item", contentRect);
    item->SetAnchorMin({0, 1});
    item->SetAnchorMax({1, 1});
    item->SetPivot({0.5f, 1});
    item->SetSizeDelta({0, 30});
    item->SetAnchoredPosition({0, 0});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<Toggle>();
    auto* itemLabel = MakeRect("label", item)->gameObject()->AddComponent<Text>();
    auto* dropdown = root->gameObject()->AddComponent<Dropdown>();
    dropdown->templateRect = tmpl;
    dropdown->captionText = caption;
    dropdown->itemText = itemLabel;
    dropdown->AddOptions({"Low", "Medium", "High"});
    std::vector<int> picked;
    dropdown->onValueChanged.AddListener([&](int v) { picked.push_back(v); });
    tw.Step();
    // The template only serves as a pattern and is inactive after the first step; the caption
    // already shows the first option.
    EXPECT_FALSE(tmpl->gameObject()->activeSelf());
    EXPECT_EQ(caption->text, "Low");

    input.Click({150, 515});
    tw.Step(3);
    ASSERT_TRUE(dropdown->IsExpanded());
    // Items stack downwards from the list's top at y 500: the third spans 410..440.
    input.Click({150, 425});
    tw.Step(3);
    // Listeners get the option's index, counted from 0, so "High" is 2.
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(caption->text, "High");
    EXPECT_FALSE(dropdown->IsExpanded());

    input.Click({150, 515});
    tw.Step(3);
    input.Click({900, 100});  // the blocker: closes without a choice
    tw.Step(3);
    EXPECT_FALSE(dropdown->IsExpanded());
    // Closing through the blocker does not notify, so the earlier pick is still the only entry.
    EXPECT_EQ(picked.size(), 1u);
    tw.Step();
    // The two children left are the caption and the template.
    EXPECT_EQ(root->childCount(), 2) << "the list is gone again";
}

}  // namespace
