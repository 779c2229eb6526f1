/*
 * Exercises how a canvas takes its scale and size from the screen, how a nested canvas sorts, and
 * how canvas groups combine on the way down to a leaf. The scaler is first asked for factors
 * directly, then put on a live canvas, where a frame is stepped after each screen change before
 * the results are read. Group values are read straight after a change, with no frame between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace engine;
using namespace engine::uitest;

namespace {

class CanvasTest : public UiTest {
protected:
    // The screen size is static and outlives the fixture, so it is put back here; otherwise the
    // 1920 x 1080 set by one test would leak into the next.
    ~CanvasTest() override {
        Screen::width = 1280;
        Screen::height = 720;
    }
};

TEST_F(CanvasTest, ScalerFactorForEachMode) {
    using Mode = CanvasScaler::ScaleMode;
    using Match = CanvasScaler::ScreenMatchMode;
    struct Case {
        const char* what;
        Mode mode;
        Match match;
        float blend;
        float expected;
    };
    // A 1280 x 720 screen against an 800 x 600 reference: 1.6 wider, 1.2 taller.
    const std::vector<Case> cases = {
        {"constant pixel size", Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, 1.0f},
        {"match width", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 1.6f},
        {"match height", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, 1.2f},
        {"halfway, on a log scale", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, std::sqrt(1.6f * 1.2f)},
        {"expand", Mode::ScaleWithScreenSize, Match::Expand, 0, 1.2f},
        {"shrink", Mode::ScaleWithScreenSize, Match::Shrink, 0, 1.6f},
        {"physical points at 144 dpi", Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.blend;
        // The screen size and dpi are passed in, so no canvas or frame is needed. A point is 1/72
        // inch, so 144 dpi gives 144 / 72 = 2.
        EXPECT_NEAR(scaler.ScaleFactorFor(1280, 720, 144), c.expected, 1e-5);
    }
}

TEST_F(CanvasTest, ARootCanvasCoversTheScreenAndFollowsItsSize) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {640, 360};
    tw.Step();
    auto* rt = canvas->rectTransform();
    // 1280 / 640 and 720 / 360 are both 2, so the result does not depend on the width/height
    // blend. The rect is then the screen divided by the factor, 640 x 360, while its world corners
    // stay in screen pixels.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(rt->rect().size(), Vector2(640, 360));
    auto corners = rt->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(1280, 720, 0));

    Screen::width = 1920;
    Screen::height = 1080;
    tw.Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3);
    EXPECT_EQ(rt->GetWorldCorners()[2], Vector3(1920, 1080, 0));

    // A canvas inside it is not a root and keeps its own rect.
    Canvas* inner = MakeCanvas("inner");
    inner->rectTransform()->SetParent(rt, false);
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), canvas);
    // Until overrideSorting is set, the inner canvas reports its root's order and not its own.
    EXPECT_EQ(inner->renderSortingOrder(), canvas->sortingOrder);
    inner->overrideSorting = true;
    inner->sortingOrder = 7;
    EXPECT_EQ(inner->renderSortingOrder(), 7);
}

TEST_F(CanvasTest, CanvasGroupsCombineDownTheHierarchy) {
    RectTransform* outer = MakeRect("outer");
    RectTransform* middle = MakeRect("middle", outer);
    RectTransform* leaf = MakeRect("leaf", middle);
    auto* a = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* b = middle->gameObject()->AddComponent<CanvasGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.4f;
    a->interactable = false;
    // Alphas multiply down the chain, 0.5 * 0.4 = 0.2, while one non-interactable ancestor is
    // enough to switch the leaf off.
    EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(leaf->gameObject()), 0.2f);
    EXPECT_FALSE(CanvasGroup::InheritedInteractable(leaf->gameObject()));
    EXPECT_TRUE(CanvasGroup::InheritedBlocksRaycasts(leaf->gameObject()));

    b->ignoreParentGroups = true;
    // The walk up stops at the middle group, so the outer 0.5 and its interactable = false no
    // longer count.
    EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(leaf->gameObject()), 0.4f);
    EXPECT_TRUE(CanvasGroup::InheritedInteractable(leaf->gameObject()));

    b->SetEnabled(false);
    // A disabled group drops out whole: its 0.4 is not applied, and its ignoreParentGroups no
    // longer shields the leaf from the outer group.
    EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(leaf->gameObject()), 0.5f);

    auto* image = leaf->gameObject()->AddComponent<Image>();
    image->color = Color(1, 1, 1, 0.8f);
    // The drawn alpha is the image's own times the inherited one: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.4f);
}

}  // namespace
