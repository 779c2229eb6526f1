/*
 * Follows the preview card from the moment it receives a picture until it is saved, hidden or
 * discarded. The tests advance the world by fixed amounts and look at the card just before and
 * just after each expected change, so the waits in a test add up and depend on the card's timings.
 * Scale and position show the flight, elementCount shows when a picture has been counted, and
 * inProcess with the time scale shows whether the capture lock is held.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "gallery/MobileScreenshotAutoShow.h"
#include "gallery/MobileScreenshotElement.h"
#include "gallery/tests/GalleryTemplateFixture.h"

using namespace engine;

namespace {

class MobileScreenshotAutoShowTest : public GalleryTemplateFixture {
protected:
    // What a capture does: the lock is taken, then the card is handed the picture.
    bool Capture(const std::shared_ptr<ScreenshotData>& data) {
        manager->LockScreenshotProcess(nullptr);
        return card->ShowWithCheck(data);
    }
    // Saves a picture under the name for i and returns the record that saving produced. Tests that
    // take several pictures use different numbers so that each has its own file.
    std::shared_ptr<ScreenshotData> NewShot(int i) {
        auto picture = TextureUtility::CreateColorTexture(Color::green(), 8, 8);
        return MobileScreenshotManager::TextureToFile(
            picture, MobileScreenshotManager::GetScreenshotFolder() + ShotName(i));
    }
    bool Showing() { return card->gameObject()->activeSelf(); }
    // Finds the button by its name below the card and presses it. There is no null check, so a
    // wrong name crashes the test.
    void Press(const char* button) {
        card->transform()->Find(button)->gameObject()->GetComponent<Button>()->Press();
    }
    Vector3 Scale() { return card->animationRoot->localScale(); }
};

TEST_F(MobileScreenshotAutoShowTest, TheTemplateWiresACardAndAGalleryThatStartClosed) {
    ASSERT_NE(card, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(card->showElement->gameObject()->name, "Picture");
    EXPECT_EQ(card->buttons.size(), 2u);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning), 0u);
    // ShowWithCheck turns down a record with an empty path, even though the lock has already been
    // taken by then.
    EXPECT_FALSE(Capture(std::make_shared<ScreenshotData>()));  // no file: refused
}

TEST_F(MobileScreenshotAutoShowTest, WithoutAutoHideTheCardWaitsForSaveAndFliesToTheSavePoint) {
    ASSERT_TRUE(Capture(NewShot(0)));
    // Ten seconds is well past the time an autoHide card needs to close, so a card still showing
    // is really waiting for Save. It also shows that the lock keeps game time at 0 throughout.
    tw.StepSeconds(10);
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(manager->inProcess);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_EQ(card->showElement->image->sprite, card->showElement->data->sprite);

    // No gallery button in the scene: the card flies to its own save point.
    Press("Save");
    tw.StepSeconds(0.5);
    // Half a second in, the card has shrunk to a quarter. By 1.33 seconds it is close to 1/32, and
    // it lands before 1.38 seconds.
    EXPECT_NEAR(Scale().x, 0.25f, 1e-4f);
    tw.StepSeconds(0.83);  // just before it lands
    EXPECT_NEAR(Scale().x, 0.03125f, 0.01f);
    EXPECT_LT(Vector3::Distance(card->animationRoot->position(), card->animationSavePosition->position()),
              20.0f);
    // The count must not change during the flight, only once the picture has landed.
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 0);
    tw.StepSeconds(0.05);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 1);
    EXPECT_FALSE(manager->inProcess);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));  // ready for the next picture
    EXPECT_TRUE(tw.log().Contains("EndShowAnimation"));
}

TEST_F(MobileScreenshotAutoShowTest, ASavedPictureShrinksIntoTheGalleryButton) {
    GameObject* object = GameObject::Create("Gallery");
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta({40, 20});
    rect->SetPosition({300, -200, 0});
    object->AddComponent<MobileScreenshotBrowerButton>();
    // One step lets the new button start up before the card looks for a place to fly to.
    tw.Step();
    ASSERT_TRUE(Capture(NewShot(0)));
    tw.Step();
    Press("Save");
    // Twice the button's diagonal against the card's.
    const float expected =
        2.0f * rect->rect().size().magnitude() / card->animationRoot->rect().size().magnitude();
    tw.StepSeconds(0.5);
    EXPECT_NEAR(Scale().x, expected, 1e-4f);
    tw.StepSeconds(0.83);
    EXPECT_LT(Vector3::Distance(card->animationRoot->position(), rect->position()), 20.0f);
    tw.StepSeconds(0.1);
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 1);
}

TEST_F(MobileScreenshotAutoShowTest, AutoHideCountsDownFadesAndANewPictureIsNotHiddenByTheOldTimer) {
    // With autoHide on, no button is pressed: the card leaves by itself after about 4 seconds, and
    // its first button is hidden.
    card->autoHide = true;
    ASSERT_TRUE(Capture(NewShot(0)));
    // Times since the capture: 3.95 still fully visible, 4.45 nearly faded, 4.55 hidden, 5.25
    // still in flight, 5.4 counted.
    tw.StepSeconds(3.95);
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(card->buttons[0]->activeSelf());
    EXPECT_FLOAT_EQ(card->canvasGroup->alpha, 1.0f);
    tw.StepSeconds(0.5);  // counted down: fading while it flies
    EXPECT_TRUE(Showing());
    EXPECT_LT(card->canvasGroup->alpha, 0.2f);
    tw.StepSeconds(0.1);
    EXPECT_FALSE(Showing());
    // The lock ends when the card is hidden, before the picture lands. That gap is what lets a new
    // capture arrive during a flight.
    EXPECT_FALSE(manager->inProcess);  // the next capture may start while the picture flies
    tw.StepSeconds(0.7);
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 0);
    tw.StepSeconds(0.15);  // about 1.35 s after the countdown
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 1);

    // A second picture, flying once the card has faded; a third arrives before it lands.
    ASSERT_TRUE(Capture(NewShot(1)));
    // At 4.7 seconds the second card is already hidden but its picture has not landed, which is
    // the window this part of the test needs.
    tw.StepSeconds(4.7);
    ASSERT_FALSE(Showing());
    const std::shared_ptr<ScreenshotData> third = NewShot(2);
    ASSERT_TRUE(Capture(third));
    // Cutting the flight short must still count the picture, and exactly once: the later total of
    // 3 would be wrong if the old flight counted it again.
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 2);  // the second counts as it is cut short
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
    // The second picture would have landed about 0.65 seconds into this wait. If its timer were
    // still running, it would hide or shrink the third card here.
    tw.StepSeconds(1.0);  // past the second picture's landing time
    EXPECT_TRUE(Showing());
    EXPECT_EQ(card->showElement->data, third);
    EXPECT_TRUE(manager->inProcess);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
    // Brings the third picture to 6.5 seconds, past its own fade and landing.
    tw.StepSeconds(5.5);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 3);
}

TEST_F(MobileScreenshotAutoShowTest, DiscardDeletesThePictureAndLeavesTheBadge) {
    // Starting from 2 and not 0 tells a badge that was left alone from one that was reset.
    MobileScreenshotBrowerButton::FreshElementCount(2);
    const std::shared_ptr<ScreenshotData> shot = NewShot(0);
    ASSERT_TRUE(Capture(shot));
    tw.Step();
    Press("Discard");
    // The file is gone as soon as the button is pressed, before the card has finished closing.
    EXPECT_FALSE(files::Exists(shot->path));
    tw.StepSeconds(1.05);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(manager->inProcess);
    // A discarded picture is never counted, so the number stays at 2 after the card has closed.
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 2);
    EXPECT_TRUE(card->buttons[1]->activeSelf());
}

}  // namespace
