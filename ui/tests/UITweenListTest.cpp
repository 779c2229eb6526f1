// Staggered shows and hides of panel tweens.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/core/World.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UITweenList.h"

using namespace engine;
using Norvik::Widget::UITween;
using Norvik::Widget::UITweenList;

namespace {

class UITweenListTest : public uitest::UiTest {
protected:
    UITween* MakeItem(const std::string& name) {
        UITween* t = Make<UITween>(name, [&](UITween& t) {
            t.tweenType = UITween::UITweenType::uiScale;
            t.showStartScale = {0, 0, 0};
            t.showTargetScale = {1, 1, 1};
        });
        items.push_back(t);
        return t;
    }
    UITweenList* MakeList(const std::vector<float>& delays) {
        auto* list = GameObject::Create("List")->AddComponent<UITweenList>();
        for (float d : delays) {
            UITweenList::TweenElement e;
            e.delayTime = d;
            e.items = {MakeItem("Item" + std::to_string(items.size()))};
            list->elementList.push_back(e);
        }
        return list;
    }
    // Steps frame by frame and notes the real time at which each item first shows / hides.
    std::map<UITween*, float> WatchStarts(double seconds, bool hides = false) {
        std::map<UITween*, float> starts;
        for (int frame = 0; frame * kFrame < seconds - 1e-9; ++frame) {
            tw.Step(1, kFrame);
            for (UITween* t : items)
                if ((hides ? t->isHide && t->isTweening : t->isShow) && !starts.count(t))
                    starts[t] = Time::unscaledTime;
        }
        return starts;
    }
    std::vector<UITween*> items;
};

TEST_F(UITweenListTest, ElementsStartStaggeredWithTheirAccumulatedDelays) {
    struct Case {
        float interval;
        std::vector<float> delays;
        std::vector<float> starts;
        float total;
    };
    const std::vector<Case> cases = {
        {0.3f, {0.0f, 0.2f, 0.0f}, {0.0f, 0.5f, 0.8f}, 1.1f},
        {-1.0f, {0.0f, 0.25f, 0.5f}, {0.0f, 0.25f, 0.75f}, 0.75f},  // no stagger, delays only
        {0.0f, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        items.clear();
        UITweenList* list = MakeList(c.delays);
        list->showInterval = c.interval;
        tw.Step();  // past any start-up
        const float begun = Time::unscaledTime;
        EXPECT_FLOAT_EQ(list->ShowTweens(), c.total);
        // Waiting ones are jumped to their before-show look; the first starts inside the call.
        EXPECT_TRUE(items[0]->isShow);
        for (size_t i = 1; i < items.size(); ++i) EXPECT_EQ(items[i]->isShow, c.starts[i] == 0.0f);
        auto starts = WatchStarts(1.5);
        for (size_t i = 1; i < items.size(); ++i) {
            if (c.starts[i] == 0.0f) continue;
            ASSERT_TRUE(starts.count(items[i])) << i;
            // Delayed calls fire in the first frame at or past their time.
            EXPECT_GE(starts[items[i]] - begun, c.starts[i] - 1e-4) << i;
            EXPECT_LT(starts[items[i]] - begun, c.starts[i] + kFrame) << i;
        }
        Destroy(list->gameObject());
        for (UITween* t : items) Destroy(t->gameObject());
        tw.Step();
    }
}

TEST_F(UITweenListTest, InactiveElementsAreSkippedAndGiveUpTheirPlaceUnlessCounted) {
    for (bool skipInactive : {true, false}) {
        SCOPED_TRACE(skipInactive);
        items.clear();
        UITweenList* list = MakeList({0.0f, 0.0f, 0.0f});
        list->showInterval = 0.25f;
        list->ignoreInactiveItemDelay = skipInactive;
        items[1]->gameObject()->SetActive(false);
        tw.Step();
        const float begun = Time::unscaledTime;
        EXPECT_FLOAT_EQ(list->ShowTweens(), skipInactive ? 0.5f : 0.75f);
        auto starts = WatchStarts(1.0);
        EXPECT_EQ(starts.count(items[1]) == 1, !skipInactive);
        ASSERT_TRUE(starts.count(items[2]));
        const float expected = skipInactive ? 0.25f : 0.5f;  // the skipped one's turn goes to the next
        EXPECT_GE(starts[items[2]] - begun, expected - 1e-4);
        EXPECT_LT(starts[items[2]] - begun, expected + kFrame);
        Destroy(list->gameObject());
        for (UITween* t : items) Destroy(t->gameObject());
        tw.Step();
    }
}

TEST_F(UITweenListTest, ALaterScheduleReplacesAnEarlierOneAndRunsOnRealTime) {
    UITweenList* list = MakeList({0.0f, 0.0f});
    list->showInterval = list->hideInterval = 0.0f;
    tw.Step();
    TimeManager::SetScale(0.0f);
    list->ShowTweens(0.5f);
    Run(0.125);
    list->HideTweens(0.25f);
    EXPECT_FALSE(items[0]->isHide);
    Run(0.1875);
    EXPECT_FALSE(items[0]->isHide);
    Run(0.0625);
    EXPECT_TRUE(items[0]->isHide && items[1]->isHide);  // 0.25 s after the second call, while paused
    Run(1);
    EXPECT_FALSE(items[0]->isShow);  // the show never ran
    EXPECT_FALSE(list->delayToShow || list->delayToHide);
    EXPECT_FLOAT_EQ(list->delayLeft, -1.0f);

    // A delay of 0 waits for the list's next frame.
    list->ShowTweens(0.0f);
    EXPECT_FALSE(items[0]->isShow);
    tw.Step();
    EXPECT_TRUE(items[0]->isShow);
}

TEST_F(UITweenListTest, HidesRunInReverseOfTheShowListAsItIsAtTheTime) {
    UITweenList* list = MakeList({0.0f, 0.0f, 0.0f});
    list->hideInterval = 0.25f;
    std::swap(list->elementList[0], list->elementList[2]);  // edited at run time
    tw.Step();
    const float begun = Time::unscaledTime;
    EXPECT_FLOAT_EQ(list->HideTweens(), 0.75f);
    EXPECT_TRUE(items[0]->isHide);  // last in the edited list, so first to hide
    auto starts = WatchStarts(1.0, true);
    EXPECT_LT(starts[items[1]] - begun, 0.25f + kFrame);
    EXPECT_GE(starts[items[2]] - begun, 0.5f - 1e-4);

    // With the authored hide list instead: it is used as written.
    list->hideElemntWithReverOrder = false;
    list->elementHideList = {list->elementList[1]};
    for (UITween* t : items) t->SetTarget();
    list->HideTweens();
    EXPECT_TRUE(items[1]->isHide);
    EXPECT_TRUE(items[0]->isShow && items[2]->isShow);

    // The before-hide jump rebuilds the list first, then puts every element at its shown look.
    list->hideElemntWithReverOrder = true;
    list->SetTweenInitHide();
    EXPECT_EQ(list->elementHideList.size(), 3u);
    for (UITween* t : items) EXPECT_FLOAT_EQ(t->transform()->localScale().x, 1);
}

TEST_F(UITweenListTest, AnAutoPlayListShowsWhenItStartsAndCountsOnlyActiveItems) {
    UITweenList::TweenElement empty;
    EXPECT_FALSE(empty.CheckIfActiveItems());
    UITweenList* list = MakeList({0.0f});
    list->isAutoPlay = true;
    EXPECT_TRUE(list->elementList[0].CheckIfActiveItems());
    tw.Step();
    EXPECT_TRUE(items[0]->isShow);
    GameObject* parent = GameObject::Create("Closed");
    items[0]->transform()->SetParent(parent->transform(), false);
    parent->SetActive(false);  // active by itself, not in the hierarchy
    EXPECT_FALSE(list->elementList[0].CheckIfActiveItems());
}

}  // namespace
