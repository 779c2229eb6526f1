// Reward labels flying to their anchors and numbers rolling to their targets, also while the
// game is paused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "economy/EconomyTypes.h"
#include "economy/rewards/FinalPosition.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "ui/rewards/GetRewardAnim.h"
#include "ui/rewards/NumberShowWithAnim.h"
#include "ui/tests/UiTestSupport.h"

using namespace engine;

namespace {

// Checks two effects over time: a counter text that rolls from the number it shows to a new one in
// one second, and a reward label that is cloned, rises, flies to an anchor and fades within two
// seconds. The two fixtures build their objects by hand; the tests then advance frames and read
// text, position and parent. Several tests change the global time scale and set it back to 1 at
// their end. Sounds are counted as plays plus one-shots in the audio log, and a test compares the
// counts before and after.
int RewardSounds() {
    AudioSystem* audio = AudioSystem::Find();
    return audio ? audio->log().Count(AudioEventKind::Play) + audio->log().Count(AudioEventKind::PlayOneShot)
                 : 0;
}

// Counts the passes of its update routine, as the coin counter's polling would run.
class CountingCounter : public NumberShowWithAnim {
public:
    int running = 0;
    int passes = 0;
    Routine DoUpdate() override {
        ++running;
        // The loop never ends by itself, so the count drops only through this destructor, which
        // runs when the stopped routine's frame is destroyed. That makes running the number of
        // routines alive.
        struct Leave {
            int& n;
            ~Leave() { --n; }
        } leave{running};
        for (;;) {
            ++passes;
            co_await NextFrame{};
        }
    }
};

class RollingNumberTest : public uitest::UiTest {
protected:
    NumberShowWithAnim* MakeCounter() {
        GameObject* g = MakeUiObject("Coins");
        label = g->AddComponent<Text>();
        auto* counter = g->AddComponent<NumberShowWithAnim>();
        // Set before the object is activated, because enabling already starts the update routine.
        counter->text = label;
        g->SetActive(true);
        return counter;
    }
    Text* label = nullptr;
};

TEST_F(RollingNumberTest, RollsFromTheShownNumberToTheTargetInOneSecond) {
    struct Case {
        const char* name;
        std::string shown;  // what the text holds when the new number arrives
        int target;
        std::vector<std::string> atQuarters;  // the text at 0.25, 0.5 and 1 s
        bool sound;
    };
    // Each roll is linear from the shown text: 100 to 300 gives 150 after a quarter, and 500 to
    // 200 gives 500 - 75 = 425. Equal or unreadable text leaves nothing to roll, so the target
    // stands from the start and no sound plays.
    const std::vector<Case> cases = {
        {"rise", "100", 300, {"150", "200", "300"}, true},
        {"fall", "500", 200, {"425", "350", "200"}, true},
        {"negative", "-100", 100, {"-50", "0", "100"}, true},
        {"same number", "232", 232, {"232", "232", "232"}, false},
        // A text someone else wrote starts over from the target; the next number still rolls.
        {"unparsable", "abc", 300, {"300", "300", "300"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberShowWithAnim* counter = MakeCounter();
        counter->FreashCoins(232);  // the first number is written at once, without sound
        EXPECT_EQ(label->text, "232");
        const int soundsBefore = RewardSounds();
        // Replaces the 232 to prove that the roll starts from the text and not from the last
        // number given.
        label->text = c.shown;
        // The roll takes its first step at once with the last frame's time: make that frame empty.
        tw.Step(1, 0.0);
        counter->FreashCoins(c.target);
        Run(0.25);
        EXPECT_EQ(label->text, c.atQuarters[0]);
        Run(0.25);
        EXPECT_EQ(label->text, c.atQuarters[1]);
        Run(0.5 + 2 * kFrame);
        EXPECT_EQ(label->text, c.atQuarters[2]);
        EXPECT_EQ(RewardSounds() - soundsBefore, c.sound ? 1 : 0);
        EXPECT_TRUE(counter->FreshFlag);
        EXPECT_EQ(counter->money, c.target);
        Destroy(counter->gameObject());
        tw.Step();
    }
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "does not hold a number"));
}

TEST_F(RollingNumberTest, CallsDuringARollAreDroppedAndTheNextOnePicksUpTheNewNumber) {
    NumberShowWithAnim* counter = MakeCounter();
    counter->FreashCoins(0);
    counter->FreashCoins(100);
    Run(0.5);
    counter->FreashCoins(900);  // dropped
    Run(0.5 + 2 * kFrame);
    EXPECT_EQ(label->text, "100");
    // The dropped 900 left no trace in money, so a caller has to offer it again once the roll is
    // over, as the next call does.
    EXPECT_EQ(counter->money, 100);
    counter->FreashCoins(900);
    EXPECT_FALSE(counter->FreshFlag);
    Run(1.0 + 2 * kFrame);
    EXPECT_EQ(label->text, "900");
}

TEST_F(RollingNumberTest, TheRollTakesRealTimeWhilePausedAndScaledTimeOtherwise) {
    struct Case {
        float scale;
        double realSeconds;  // until the roll is done
    };
    for (const Case& c : {Case{0.0f, 1.0}, Case{0.5f, 2.0}, Case{1.0f, 1.0}}) {
        SCOPED_TRACE(c.scale);
        TimeManager::SetScale(c.scale);
        NumberShowWithAnim* counter = MakeCounter();
        counter->FreashCoins(0);
        counter->FreashCoins(1000);
        // The checks bracket the end: four frames before it the roll is still going, two frames
        // after it the roll is done. At scale 0.5 one scaled second needs two real ones; at scale
        // 0 real time is used.
        Run(c.realSeconds - 4 * kFrame);
        EXPECT_FALSE(counter->FreshFlag);
        EXPECT_NE(label->text, "1000");
        Run(6 * kFrame);
        EXPECT_TRUE(counter->FreshFlag);
        EXPECT_EQ(label->text, "1000");
        Destroy(counter->gameObject());
        tw.Step();
    }
    TimeManager::SetScale(1.0f);
}

TEST_F(RollingNumberTest, EnablingRunsExactlyOneUpdateRoutineAndARollCutShortIsReset) {
    GameObject* g = MakeUiObject("Coins");
    label = g->AddComponent<Text>();
    auto* counter = g->AddComponent<CountingCounter>();
    counter->text = label;
    g->SetActive(true);
    tw.Step(3);
    EXPECT_EQ(counter->running, 1);
    counter->SetEnabled(false);
    // No frame is stepped in between: disabling ends the routine at once.
    EXPECT_EQ(counter->running, 0);
    const int passes = counter->passes;
    tw.Step(3);
    EXPECT_EQ(counter->passes, passes);
    counter->SetEnabled(true);
    tw.Step(3);
    EXPECT_EQ(counter->running, 1);

    // Switched off half-way through a roll: back on, it shows the target and takes new numbers.
    counter->FreashCoins(10);
    counter->FreashCoins(20);
    Run(0.5);
    // The roll stood between 10 and 20 and was cut off, so enabling has to write the target and
    // raise FreshFlag. Otherwise later numbers would be dropped as if a roll were still running.
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_EQ(counter->running, 1);
    EXPECT_TRUE(counter->FreshFlag);
    EXPECT_EQ(label->text, "20");
    counter->FreashCoins(30);
    EXPECT_FALSE(counter->FreshFlag);
}

TEST_F(RollingNumberTest, RealSecondsPassWhileTheGameIsPaused) {
    TimeManager::SetScale(0.0f);
    GameObject* g = MakeUiObject("Waiter");
    g->SetActive(true);
    auto* host = g->AddComponent<NumberShowWithAnim>();
    RoutineHandle wait = host->StartCoroutine(NumberShowWithAnim::RoutineUtil::WaitForRealSeconds(0.5f));
    Run(0.5 - kFrame);
    EXPECT_TRUE(wait.IsRunning());
    Run(2 * kFrame);
    EXPECT_FALSE(wait.IsRunning());
    // A wait of zero is over within the start call itself, without a frame.
    EXPECT_FALSE(host->StartCoroutine(NumberShowWithAnim::RoutineUtil::WaitForRealSeconds(0.0f)).IsRunning());
    TimeManager::SetScale(1.0f);
}

class RewardLabelTest : public uitest::UiTest {
protected:
    RewardLabelTest() { RegisterEconomyTypes(TypeRegistry::Global()); }

    // The label template under a screen object, and its effect.
    GetRewardAnim* MakeEffect(bool labelHasGroup) {
        GameObject* screen = GameObject::Create("Screen");
        template_ = MakeUiObject("Label", screen);
        template_->AddComponent<Text>()->text = "+50";
        if (labelHasGroup) template_->AddComponent<CanvasGroup>();
        template_->transform()->SetPosition(Vector3(100, 100, 0));
        // The effect sits on an object outside the screen, so destroying it takes neither the
        // template nor a flying clone with it.
        GameObject* host = GameObject::Create("Reward");
        auto* effect = host->AddComponent<GetRewardAnim>();
        effect->targetText = template_->transform();
        return effect;
    }
    FinalPosition* MakeAnchor(const std::string& name, Vector3 at,
                              FinalPosition::PositionType type = FinalPosition::PositionType::Money) {
        GameObject* g = GameObject::Create(name);
        // Inactive until position and kind are set, since the order of enabling decides which
        // anchor is chosen.
        g->SetActive(false);
        g->transform()->SetPosition(at);
        auto* anchor = g->AddComponent<FinalPosition>();
        anchor->positionType = type;
        g->SetActive(true);
        return anchor;
    }
    // The clones flying now.
    std::vector<GameObject*> Labels() {
        std::vector<GameObject*> out;
        World::Current().ForEachObject([&](GameObject* g) {
            // Clones already marked for destruction are skipped, so a label counts as gone as soon
            // as it is destroyed.
            if (g->name == "Label(Clone)" && !g->IsPendingDestroy()) out.push_back(g);
        });
        return out;
    }
    GameObject* template_ = nullptr;
};

TEST_F(RewardLabelTest, RisesFliesAndFadesInTwoSecondsOfRealTimeWhilePaused) {
    TimeManager::SetScale(0.0f);
    FinalPosition* coins = MakeAnchor("CoinAnchor", Vector3(500, 700, 0));
    GetRewardAnim* effect = MakeEffect(false);
    effect->PlayAnim();
    ASSERT_EQ(Labels().size(), 1u);
    GameObject* label = Labels()[0];
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(label->GetComponent<Text>()->text, "+50");
    EXPECT_FALSE(template_->activeSelf());

    Run(1.0);  // risen 40 units
    EXPECT_NEAR(label->transform()->position().y, 140.0f, 0.01f);
    EXPECT_NEAR(label->transform()->position().x, 100.0f, 0.01f);
    // The time splits into 1.0 s of rising, 0.8 s of flight and 0.2 s of fading; the extra frame
    // puts the check just past the landing.
    Run(0.8 + kFrame);  // at the anchor, under it
    EXPECT_EQ(label->transform()->parent(), coins->transform());
    EXPECT_NEAR((label->transform()->position() - Vector3(500, 700, 0)).magnitude(), 0.0f, 0.01f);
    Run(0.2 + kFrame);
    EXPECT_TRUE(Labels().empty());
    TimeManager::SetScale(1.0f);
}

TEST_F(RewardLabelTest, FliesToTheLatestEnabledAnchorOfItsKindOrFadesWhereItStands) {
    FinalPosition* first = MakeAnchor("First", Vector3(0, 500, 0));
    FinalPosition* second = MakeAnchor("Second", Vector3(800, 500, 0));
    MakeAnchor("Fuel", Vector3(300, 300, 0), FinalPosition::PositionType::Oil);
    GetRewardAnim* effect = MakeEffect(false);

    struct Case {
        const char* name;
        std::function<void()> before;
        Transform* expectedParent;
    };
    // The rows build on each other: the second anchor stays disabled in the last row, so both
    // money anchors are out by then. The fuel anchor was enabled last of all yet is never chosen,
    // as its kind is Oil.
    const std::vector<Case> cases = {
        {"latest enabled", [] {}, second->transform()},
        {"the other after it is disabled", [&] { second->SetEnabled(false); }, first->transform()},
        {"none left: fades in place", [&] { first->gameObject()->SetActive(false); },
         template_->transform()->parent()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        effect->PlayAnim();
        GameObject* label = Labels().back();
        // One frame past the rise, the label is already a child of its anchor although the flight
        // has only begun.
        Run(1.0 + kFrame);
        EXPECT_EQ(label->transform()->parent(), c.expectedParent);
        Run(1.0 + kFrame);
        EXPECT_TRUE(Labels().empty());
    }
}

TEST_F(RewardLabelTest, TheFadeTakesTheLabelsShareOnlyWhenItBringsACanvasGroup) {
    struct Case {
        bool hasGroup;
        float disappear;
        double fadeSeconds;
    };
    // The share is taken of two seconds: 0.3 gives 0.6 s and 0.1 gives 0.2 s. A label without its
    // own group fades in 0.2 s although its share says 0.3.
    for (const Case& c : {Case{false, 0.3f, 0.2}, Case{true, 0.3f, 0.6}, Case{true, 0.1f, 0.2}}) {
        SCOPED_TRACE(c.hasGroup);
        GetRewardAnim* effect = MakeEffect(c.hasGroup);
        effect->disappearTimepesent = c.disappear;
        effect->moveUpTimePecent = 0.5f;
        effect->PlayAnim();
        GameObject* label = Labels().back();
        Run(1.0 + kFrame);  // no anchor: straight from the rise into the fade
        // Holds in every row, so the effect adds a group to a clone that came without one.
        ASSERT_NE(label->GetComponent<CanvasGroup>(), nullptr);
        Run(c.fadeSeconds - 2 * kFrame);
        EXPECT_EQ(Labels().size(), 1u);
        EXPECT_GT(label->GetComponent<CanvasGroup>()->alpha, 0.0f);
        Run(2 * kFrame);
        EXPECT_TRUE(Labels().empty());
        tw.Step();
    }
}

TEST_F(RewardLabelTest, NothingWithoutATemplateAndTheCloneFliesOnWhenItsEffectGoes) {
    GetRewardAnim* effect = MakeEffect(false);
    effect->targetText = nullptr;
    effect->PlayAnim();
    EXPECT_TRUE(Labels().empty());

    effect->targetText = template_->transform();
    MakeAnchor("Coins", Vector3(0, 0, 0));
    effect->PlayAnim();
    // The clone's animation does not depend on the effect: the label is still there a second later
    // and is gone after two, as usual.
    Destroy(effect->gameObject());
    Run(1.0 + kFrame);
    ASSERT_EQ(Labels().size(), 1u);
    Run(1.0 + kFrame);
    EXPECT_TRUE(Labels().empty());
}

}  // namespace
