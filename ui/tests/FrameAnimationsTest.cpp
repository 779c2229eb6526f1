// Sprite-frame animations, the particle holder, the unlock pop and the small looping tweens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/core/World.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Text.h"
#include "ui/anim/AnchorPositionAnimation.h"
#include "ui/anim/ButtonScaleTween.h"
#include "ui/anim/ScaleAnimation.h"
#include "ui/anim/TextAnimation.h"
#include "ui/anim/UIParticlesManage.h"
#include "ui/anim/UiAnimation.h"
#include "ui/anim/UnlockAnimate.h"
#include "ui/tests/UiTestSupport.h"

using namespace engine;

namespace {

// Steps the world in fixed frames and compares what sprite animations, pops and tweens show at
// known moments. Many tests set the global time scale to zero to separate effects that run in real
// time from those that wait for game time. Sprites are told apart by name alone, so they need no
// image data. Components are configured in the function passed to Make, and the tests then let
// frames pass and read back frames, scales, texts or positions.
std::shared_ptr<Sprite> Named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

class FrameAnimationsTest : public uitest::UiTest {
protected:
    // The time scale is static and outlives the fixture, so a test that paused the game must not
    // leave it paused for the next one.
    ~FrameAnimationsTest() override { TimeManager::SetScale(1.0f); }

    // Three frames of 0.1 s: with 1/16 s frames each shows for two frames.
    UiAnimation* MakeAnimation(int loop, bool autoPlay = false, int frames = 3) {
        return Make<UiAnimation>("Burst", [&](UiAnimation& a) {
            // The names f0, f1 and so on carry the index, so the sprite on display tells which
            // frame it is.
            for (int i = 0; i < frames; ++i) a.lSprites.push_back(Named("f" + std::to_string(i)));
            a.fSep = 0.1f;
            a.loop = loop;
            a.aotoPlay = autoPlay;
        });
    }
    // Records which frame showed in each engine frame.
    std::vector<int> Watch(UiAnimation* a, double seconds) {
        std::vector<int> seen;
        // Adding 0.5 rounds to the nearest whole frame, so a quotient slightly below 8 still gives
        // 8 steps and not 7.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            tw.Step(1, kFrame);
            // curFrame alone cannot show that playback has ended, so a stopped animation is
            // recorded as -1.
            seen.push_back(a->doPlay ? a->curFrame : -1);
        }
        return seen;
    }
};

TEST_F(FrameAnimationsTest, PlayOnceShowsEachFrameOfEveryPassThenCallsBack) {
    struct Case {
        int loop;
        bool finishShow;
        std::vector<int> frames;  // per engine frame, -1 once stopped
        int shows;                // frame events heard
    };
    // Two engine frames make 0.125 s, the first total past 0.1 s, and the rest is not carried
    // over, or the last sprite would show for one frame less. Frame 0 is already up before the
    // first step, so the first pass records it once and later passes twice. A loop of 2 means two
    // repeats after the first pass: 3 passes of 3 frames give 9 events.
    const std::vector<Case> cases = {
        {0, true, {0, 1, 1, 2, 2, -1, -1, -1}, 3},
        {2, false, {0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, -1, -1}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        TimeManager::SetScale(0.0f);  // unscaled time while the game is paused
        UiAnimation* a = MakeAnimation(c.loop);
        int shows = 0, done = 0;
        for (int f = 0; f < 3; ++f) a->RegistMovieEvent(f, [&] { ++shows; });
        // The second argument decides whether the last sprite stays visible afterwards; it remains
        // assigned in both cases.
        a->PlayOnce([&] { ++done; }, c.finishShow);
        EXPECT_EQ(Watch(a, c.frames.size() * kFrame), c.frames);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(shows, c.shows);
        EXPECT_EQ(a->shower->enabled(), c.finishShow);
        EXPECT_EQ(a->shower->sprite->name, "f2");
        // The next run starts with all its repeats again.
        EXPECT_EQ(a->_loop, c.loop);
        Destroy(a->gameObject());
        tw.Step();
    }
}

TEST_F(FrameAnimationsTest, PauseKeepsTheFrameAndStartPlayResumesIt) {
    UiAnimation* a = MakeAnimation(0, true);
    int done = 0;
    a->finishAction = [&] { ++done; };
    Run(0.125);
    EXPECT_EQ(a->curFrame, 1);
    a->Puase();
    // Eight engine frames would be enough to finish the whole animation, so an unchanged frame
    // proves the pause.
    Run(0.5);
    EXPECT_EQ(a->curFrame, 1);
    EXPECT_TRUE(a->shower->enabled());
    EXPECT_EQ(done, 0);
    a->StartPlay();
    // Resuming from frame 1 needs fewer than these six engine frames; a restart from frame 0 is
    // not needed to reach the end.
    Run(0.375);
    EXPECT_FALSE(a->doPlay);
    EXPECT_FALSE(a->shower->enabled());  // hidden when it stops
    EXPECT_EQ(done, 1);

    // An event removed again is not heard; an empty frame list plays nothing.
    int heard = 0;
    const int id = a->RegistMovieEvent(0, [&] { ++heard; });
    a->UnregistMovieEvent(0, id);
    a->StartPlay();
    // Frame 0 shows as soon as playback starts, so a listener still registered would have been
    // heard already.
    EXPECT_EQ(heard, 0);
    UiAnimation* empty = MakeAnimation(3, true, 0);
    Run(0.5);
    EXPECT_FALSE(empty->doPlay);
    empty->PlayOnce([&] { ++heard; }, true);  // ends at once, and says so
    EXPECT_EQ(heard, 1);
    // With no frames there is no length to divide by, so progress is given as 0.
    EXPECT_FLOAT_EQ(empty->process(), 0.0f);
}

TEST_F(FrameAnimationsTest, SortSpriteOrdersFramesByName) {
    UiAnimation* a = MakeAnimation(0);
    a->lSprites = {Named("b2"), Named("A1"), Named("a1"), Named("B1"), nullptr};
    a->SortSprite();
    std::vector<std::string> names;
    for (auto& s : a->lSprites) names.push_back(s ? s->name : "");
    // Names compare without regard to case, and lower case goes first when they are otherwise
    // equal; a null sprite sorts before all of them. Plain character order would have put A1 and
    // B1 ahead of a1.
    EXPECT_EQ(names, (std::vector<std::string>{"", "a1", "A1", "B1", "b2"}));
}

TEST_F(FrameAnimationsTest, AParticleCopyPlaysWhereAskedAndGoesAfterOnePassOfRealTime) {
    TimeManager::SetScale(0.0f);
    UiAnimation* cup = MakeAnimation(9999);
    // The original is inactive, so PlayParticle has to activate the copy itself.
    cup->gameObject()->SetActive(false);
    auto* holder =
        Make<UIParticlesManage>("Particles", [&](UIParticlesManage& m) { m.congratulationParticle = cup; });
    EXPECT_EQ(UIParticlesManage::single(), nullptr);  // only once it started
    tw.Step();
    ASSERT_EQ(UIParticlesManage::single(), holder);
    GameObject* icon = MakeUiObject("LevelIcon");
    icon->SetActive(true);

    UiAnimation* copy = UIParticlesManage::single()->PlayParticle(
        Vector3(30, 40, 0), holder->congratulationParticle.get(), icon->transform());
    ASSERT_NE(copy, nullptr);
    // The raw pointer cannot be asked whether its object still exists; this reference can.
    Ref<GameObject> made(copy->gameObject());
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(made->transform()->parent(), icon->transform());
    EXPECT_EQ(made->transform()->position(), Vector3(30, 40, 0));
    // The copy does not take over the original's 9999 repeats.
    EXPECT_EQ(copy->loop, 1);
    // One pass of three sprites lasts six engine frames, 0.375 s: the copy is still there after
    // 0.25 s and gone 0.125 s later, although game time stands still.
    Run(0.25);
    EXPECT_TRUE(made);
    Run(0.125);
    EXPECT_FALSE(made);

    EXPECT_EQ(holder->PlayParticle(Vector3(), nullptr, nullptr), nullptr);
    Destroy(holder->gameObject());
    tw.Step();
    // The shared pointer is cleared with its holder, so later callers get null and not a destroyed
    // object.
    EXPECT_EQ(UIParticlesManage::single(), nullptr);
}

TEST_F(FrameAnimationsTest, UnlockPopsTheSecondAndThirdItemsFirstAndWaitsForGameTime) {
    std::vector<GameObject*> items;
    // Three different scales show that each item returns to its own saved scale and not to a
    // common 1.
    const Vector3 scales[] = {Vector3(1, 1, 1), Vector3(2, 2, 2), Vector3(0.5f, 0.5f, 0.5f)};
    for (int i = 0; i < 3; ++i) {
        items.push_back(MakeUiObject("Item" + std::to_string(i)));
        items.back()->transform()->SetLocalScale(scales[i]);
        items.back()->SetActive(true);
    }
    auto* pop = Make<UnlockAnimate>("Unlock", [&](UnlockAnimate& u) {
        for (GameObject* g : items) u.list.emplace_back(g->transform());
    });
    tw.Step();

    // Game time since the shake at which each item first left its saved scale.
    auto firstMoves = [&](double seconds) {
        // -1 stands for an item that has not moved yet.
        std::vector<double> moved(3, -1.0);
        // The small margin keeps the last step from being lost to rounding in the summed time.
        for (double t = kFrame; t <= seconds + 1e-9; t += kFrame) {
            tw.Step(1, kFrame);
            for (int i = 0; i < 3; ++i)
                if (moved[i] < 0 && items[i]->transform()->localScale() != scales[i]) moved[i] = t;
        }
        return moved;
    };
    pop->shake();
    std::vector<double> moved = firstMoves(1.0);
    EXPECT_EQ(moved[1], moved[2]);
    // Rules out that neither item moved, since two values of -1 would also pass the equality
    // above.
    EXPECT_GT(moved[1], 0.0);
    // The first item follows 0.1 s later; movement is sampled once per frame, so the gap may be
    // off by one frame.
    EXPECT_NEAR(moved[0] - moved[1], 0.1, kFrame);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->transform()->localScale(), scales[i]);

    // Paused, the delayed pop never comes and a started one stands still.
    TimeManager::SetScale(0.0f);
    pop->shake();
    moved = firstMoves(0.5);
    // Still -1: the first item's delay counts game time, which does not pass here.
    EXPECT_LT(moved[0], 0.0);
    const Vector3 held = items[1]->transform()->localScale();
    Run(0.5);
    EXPECT_EQ(items[1]->transform()->localScale(), held);
    TimeManager::SetScale(1.0f);
    Run(1.0);
    // Once time runs again the interrupted pops finish and every item ends at its saved scale.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->transform()->localScale(), scales[i]);

    // Fewer items than it expects: the missing ones are skipped.
    auto* short_ =
        Make<UnlockAnimate>("Short", [&](UnlockAnimate& u) { u.list.emplace_back(items[0]->transform()); });
    tw.Step();
    short_->shake();
    Run(1.0);
    EXPECT_EQ(items[0]->transform()->localScale(), scales[0]);
}

TEST_F(FrameAnimationsTest, TypewriterTextShowsWholeCharactersOnly) {
    struct Case {
        float endValue;
        std::vector<std::string> atHalves;  // at 0, 0.5 and 1 s
    };
    // Half-way to 5 is 2.5, cut to 2 characters, "He"; half-way to 9 is 4.5, cut to 4, "Hell". At
    // the end, 9 exceeds the five letters and simply shows the whole text.
    for (const Case& c : {Case{5, {"", "He", "Hello"}}, Case{9, {"", "Hell", "Hello"}}}) {
        SCOPED_TRACE(c.endValue);
        GameObject* g = MakeUiObject("Tip");
        Text* text = g->AddComponent<Text>();
        g->SetActive(true);
        auto* anim = Make<TextAnimation>("Typewriter", [&](TextAnimation& t) {
            t.item = text;
            t.tipInfo = "Hello";
            t.endValue = c.endValue;
            t.loopCount = 1;
        });
        // A quarter frame starts the animation while the count is still below one character.
        tw.Step(1, kFrame / 4);  // starts with its object
        EXPECT_EQ(text->text, c.atHalves[0]);
        Run(0.5);
        EXPECT_EQ(text->text, c.atHalves[1]);
        Run(0.5 + kFrame);
        EXPECT_EQ(text->text, c.atHalves[2]);
        Destroy(anim->gameObject());
    }
}

TEST_F(FrameAnimationsTest, LoopingTweensRunPausedAndAreKilledWithoutCompleting) {
    TimeManager::SetScale(0.0f);
    GameObject* target = MakeUiObject("Badge");
    target->SetActive(true);
    auto* rect = dynamic_cast<RectTransform*>(target->transform());
    auto* pulse = Make<ScaleAnimation>("Pulse", [&](ScaleAnimation& s) {
        s.item = rect;
        s.startValue = Vector3(1, 1, 1);
        s.endValue = Vector3(2, 2, 2);
        s.loopType = kits::LoopType::Yoyo;
    });
    tw.Step(1, kFrame);
    Run(1.5);
    // The first second goes from 1 to 2 and the next half second comes back to 1.5. The tolerance
    // absorbs the frame stepped before the run.
    EXPECT_NEAR(rect->localScale().x, 1.5f, 0.1f);  // half-way back
    pulse->EndTween();
    const Vector3 stopped = rect->localScale();
    Run(1.0);
    // Ending the tween leaves the scale where it was; completing it would have jumped to an end
    // value.
    EXPECT_EQ(rect->localScale(), stopped);

    auto* bob = Make<AnchorPositionAnimation>("Bob", [&](AnchorPositionAnimation& a) {
        a.item = rect;
        a.startValue = Vector3(0, 0, 0);
        a.endValue = Vector3(0, 20, 0);
        a.delay = 0.5f;
    });
    tw.Step(1, kFrame);
    Run(0.5);
    // The first half second is only the delay; the next half covers half of the way to 20, hence
    // about 10 below.
    EXPECT_NEAR(rect->anchoredPosition().y, 0.0f, 2.0f);
    Run(0.5);
    EXPECT_NEAR(rect->anchoredPosition().y, 10.0f, 2.0f);
    // Only the component is destroyed. The moved rect belongs to another object and lives on, so
    // its tween must be stopped explicitly.
    Destroy(bob);
    tw.Step();
    const float at = rect->anchoredPosition().y;
    Run(1.0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, at);
}

TEST_F(FrameAnimationsTest, AButtonGrowsWhilePressedAndShrinksWhenTheFingerSlidesOff) {
    auto* button = Make<ButtonScaleTween>("Play");
    PointerEventData e;
    button->OnPointerDown(e);
    Run(0.5);
    EXPECT_EQ(button->transform()->localScale(), Vector3(1.1f, 1.1f, 1.1f));
    // No release event is sent: sliding off must be enough to bring the button back to its normal
    // size.
    button->OnPointerExit(e);
    Run(0.5);
    EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 1));
}

}  // namespace
