// The gauge: fills, markers, pointer, colour, readout, the warning zone and the rise/fall tweens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/graphics/Text.h"
#include "ui/ImageSlot.h"
#include "ui/UITween.h"
#include "ui/tests/UiTestSupport.h"

using namespace engine;

namespace {

// Fixture for a gauge with its three fills and a readout. Markers, pointer, tint, warning and
// tweens stay unset until a test adds them, so the other tests also cover a gauge without them.
class ImageSlotTest : public uitest::UiTest {
protected:
    ImageSlotTest() {
        GameObject* g = GameObject::Create("Gauge");
        slot = g->AddComponent<ImageSlot>();
        text = GameObject::Create("Readout")->AddComponent<Text>();
        slot->text = text;
        slot->targetMaxImage = MakeImage("TargetMax");
        slot->currentImage = MakeImage("Current");
        slot->currentTargetImage = MakeImage("Wanted");
    }
    Image* MakeImage(const std::string& name) { return GameObject::Create(name)->AddComponent<Image>(); }
    // An endless scale pulse, as the gauge's arrows are set up.
    UITween* MakePulse(const std::string& name) {
        // A loop time of -1 never ends by itself, so when a test finds the tween stopped, the
        // gauge stopped it.
        return Make<UITween>(name, [](UITween& t) {
            t.tweenType = UITween::UITweenType::uiScale;
            t.showTargetScale = {1, 1, 1};
            t.showLoopTime = -1;
        });
    }
    ImageSlot* slot;
    Text* text;
};

TEST_F(ImageSlotTest, InitFillsTheTargetAndShowsEmptyWithTheDefaultReadout) {
    slot->Init(100, 60);
    // Init takes the maximum first and the target second: 60 / 100 = 0.6. The shown value starts
    // at 0.
    EXPECT_FLOAT_EQ(slot->targetMaxImage->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(slot->currentPercent, 0);
    EXPECT_FLOAT_EQ(slot->currentImage->fillAmount(), 0);
    EXPECT_EQ(text->text, "0/60t");
}

TEST_F(ImageSlotTest, TheReadoutFollowsItsFlagsInOrderAndFormatsEveryNumber) {
    struct Case {
        bool percent, current, total;
        const char* head;
        const char* format;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {false, false, false, "Load ", "f1", "Load 42.5/60.0t"},
        {false, false, false, "", "f0", "43/60t"},  // halves round away from zero
        {true, false, false, "", "f2", "0.43t"},    // the fraction itself, not a percentage
        {true, true, true, "", "f2", "0.43t"},      // the fraction wins over the others
        {false, true, true, "", "f0", "43t"},       // then the current value
        {false, false, true, "", "F3", "60.000t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // One gauge serves all cases, so each case writes every flag and string; a value left from
        // the case before would change the text.
        slot->onlyShowPercent = c.percent;
        slot->onlyShowCurrent = c.current;
        slot->onlyShowTotal = c.total;
        slot->head = c.head;
        slot->strFormat = c.format;
        slot->Init(100, 60);
        // With true the value is in place at once and the text can be checked without running a
        // frame; with false the gauge moves there over time. 42.5 of 100 is the fraction 0.425,
        // written 0.43 with two decimals.
        slot->FreshInfo(42.5f, true);
        EXPECT_EQ(text->text, c.expected);
    }
}

TEST_F(ImageSlotTest, MarkersPointerAndColourFollowTheShownFraction) {
    slot->targetPoleImage = MakeImage("WantedMark");
    slot->currentPoleImage = MakeImage("ShownMark");
    slot->targetPoleStartLocalPosition = {0, 0, 0};
    slot->targetPoleEndLocalPosition = {200, 0, 0};
    slot->colorChangeImage = MakeImage("Tint");
    slot->normalColor = Color::green();
    slot->warningColor = Color::red();
    slot->rotationPointer = GameObject::Create("Needle")->transform();
    slot->targetRotationPointerEndRotation = {0, 0, -180};
    // The speed is in fractions per second: a change of 0.25 takes 0.25 s, or 4 frames of 1/16 s.
    slot->maxDelataSpeed = 1.0f;
    slot->Init(100, 100);

    slot->FreshInfo(25, false);
    EXPECT_FLOAT_EQ(slot->targetPoleImage->transform()->localPosition().x, 50);  // the wanted mark at once
    EXPECT_FLOAT_EQ(slot->currentPoleImage->transform()->localPosition().x, 0);
    Run(0.25);
    EXPECT_FLOAT_EQ(slot->currentPercent, 0.25f);
    EXPECT_FLOAT_EQ(slot->currentPoleImage->transform()->localPosition().x, 50);
    // A quarter of the way from green to red gives red 0.25 and green 0.75. The needle has
    // likewise turned a quarter of -180 degrees, which is -45.
    EXPECT_FLOAT_EQ(slot->colorChangeImage->color.r, 0.25f);
    EXPECT_FLOAT_EQ(slot->colorChangeImage->color.g, 0.75f);
    EXPECT_LT(Quaternion::Angle(slot->rotationPointer->localRotation(), Quaternion::Euler({0, 0, -45})), 0.01f);
    EXPECT_FLOAT_EQ(slot->currentTargetImage->fillAmount(), 0.25f);
}

TEST_F(ImageSlotTest, RisingAndFallingTweensPlayOnlyWhileTheGaugeMovesThatWay) {
    UITween* up = MakePulse("Up");
    UITween* down = MakePulse("Down");
    slot->upFillTweening = {up};
    slot->downFillTweening = {down};
    slot->maxDelataSpeed = 1.0f;
    slot->Init(100, 100);

    slot->FreshInfo(150, false);  // beyond the maximum: the wanted fraction is 1
    EXPECT_FLOAT_EQ(slot->targetPercent, 1);
    Run(0.5);
    EXPECT_TRUE(up->isTweening);
    EXPECT_FALSE(down->isShow);
    // 17 frames in all: the sixteenth brings the fraction to 1, and the next finds nothing left to
    // move and stops the tween.
    Run(0.5625);
    EXPECT_FLOAT_EQ(slot->currentPercent, 1);
    EXPECT_FALSE(up->isTweening);  // stopped by a jump to its hidden look
    EXPECT_TRUE(up->isHide);

    // Falling, the frame that lands on the target still counts as falling.
    slot->FreshInfo(50, false);
    // From 1 to 0.5 at 1 per second takes 8 frames. The falling tween must play in all of them,
    // and the ninth frame stops it.
    for (int frame = 0; frame < 8; ++frame) {
        tw.Step(1, kFrame);
        EXPECT_FALSE(up->isShow) << frame;
        EXPECT_TRUE(down->isTweening) << frame;
    }
    EXPECT_FLOAT_EQ(slot->currentPercent, 0.5f);  // landed in the eighth frame
    tw.Step(1, kFrame);
    EXPECT_FALSE(down->isTweening);
    EXPECT_FALSE(up->isShow);
}

TEST_F(ImageSlotTest, TheWarningShowsInsideTheZoneAndItsTweenPlaysOnceAfterTwoSecondsOfGameTime) {
    slot->warningImage = MakeImage("Warning");
    slot->warningFillValue = {0.5f, 1.0f};
    UITween* alarm = MakePulse("Alarm");
    slot->warningTween = alarm;
    slot->Init(100, 100);
    Transform* mark = slot->warningImage->transform();

    slot->FreshInfo(80, true);
    Run(1);
    // The mark is shown and hidden by its scale, 1 inside the zone and 0 outside, not by switching
    // its object off.
    EXPECT_FLOAT_EQ(mark->localScale().x, 1);
    slot->FreshInfo(10, true);  // out of the zone: the countdown holds
    Run(2);
    EXPECT_FLOAT_EQ(mark->localScale().x, 0);
    EXPECT_FALSE(alarm->isShow);

    // Paused: nothing moves and the countdown stops.
    slot->FreshInfo(50, true);
    TimeManager::SetScale(0.0f);
    // One second of the countdown is used up so far, so two more would start the tween if the
    // pause did not hold it.
    Run(2);
    EXPECT_FALSE(alarm->isShow);
    slot->FreshInfo(90, false);
    Run(0.5);
    EXPECT_FLOAT_EQ(slot->currentPercent, 0.5f);
    TimeManager::SetScale(1.0f);

    // These 17 frames join the 16 of the first second and take the countdown past two seconds; the
    // time outside the zone and the pause add nothing.
    Run(1.0625);
    EXPECT_TRUE(alarm->isShow);  // two seconds inside in total, the edge of the zone included
    // Hidden by hand so that a second play would be noticed. The gauge then leaves the zone, comes
    // back and stays for 3 s, longer than the countdown.
    alarm->SetHide();
    slot->FreshInfo(10, true);
    Run(0.25);
    slot->FreshInfo(90, true);
    Run(3);
    EXPECT_FLOAT_EQ(mark->localScale().x, 1);
    EXPECT_FALSE(alarm->isShow);  // never again
}

TEST_F(ImageSlotTest, AMaximumOfZeroShowsEmptyAndSaysSo) {
    slot->Init(0, 5);
    slot->FreshInfo(3, true);
    EXPECT_FLOAT_EQ(slot->targetMaxImage->fillAmount(), 0);
    EXPECT_FLOAT_EQ(slot->currentTargetImage->fillAmount(), 0);
    EXPECT_FLOAT_EQ(slot->currentPercent, 0);
    EXPECT_EQ(text->text, "3/5t");
    Run(0.25);
    EXPECT_FLOAT_EQ(slot->currentImage->fillAmount(), 0);
    // Init and FreshInfo both meet the zero maximum, yet the log holds a single warning. The
    // fractions are 0 in place of a division by zero, while the readout keeps the plain numbers.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning), 1u);
}

}  // namespace
