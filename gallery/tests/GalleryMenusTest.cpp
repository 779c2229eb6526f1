// The gallery where the player meets it: the title menu's gallery button and the driving
// scene's capture button, on the shipped scenes and templates.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/TimeManager.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "gallery/MobileScreenshotAutoShow.h"
#include "gallery/MobileScreenshotBrowerButton.h"
#include "gallery/MobileScreenshotElement.h"
#include "gallery/MobileScreenshotManager.h"
#include "gallery/MobileScreenshotScrollView.h"
#include "gallery/TextureUtility.h"
#include "gallery/tests/GalleryFixture.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"

using namespace engine;

namespace {

// Runs the gallery inside whole scenes that are loaded by name, so the tests reach buttons by
// their paths in the scene and not through objects they build themselves.
class GalleryMenusTest : public GalleryFixture {
protected:
    // The type registry is filled before any test body loads a scene. The two instance pointers
    // are static and outlive a test's world, so they are cleared here to keep a test from picking
    // up objects of an earlier one.
    GalleryMenusTest() {
        RegisterEngineTypes(TypeRegistry::Global());
        kits::RegisterKitTypes(TypeRegistry::Global());
        RegisterGameTypes(TypeRegistry::Global());
        MobileScreenshotManager::_instance = nullptr;
        MobileScreenshotBrowerButton::_instance = nullptr;
    }
    // This body runs before the base class destroys its world and temp folder. It resets the
    // statics and the time scale, which a test that stops halfway could leave at 0.
    ~GalleryMenusTest() override {
        MobileScreenshotManager::_instance = nullptr;
        MobileScreenshotBrowerButton::_instance = nullptr;
        MobileScreenshotBrowerButton::elementCount = 0;
        TimeManager::SetScale(1);
    }
    // The load is not expected to finish at once: up to 30 steps are given for the scene to become
    // the active one, then two more for its objects to settle. False means it never became active,
    // which the callers turn into a failed test.
    bool Open(const std::string& scene) {
        SceneManager::LoadScene(scene);
        for (int i = 0; i < 30; ++i) {
            tw.Step();
            if (SceneManager::GetActiveScene().name == scene) {
                tw.Step(2);
                return true;
            }
        }
        return false;
    }
    // Null when the path finds no object or the object has no Button.
    Button* ButtonAt(const char* path) {
        GameObject* g = GameObject::Find(path);
        return g ? g->GetComponent<Button>() : nullptr;
    }
};

TEST_F(GalleryMenusTest, TheTitleMenuButtonCarriesTheBadgeAndOpensTheGallery) {
    // The stored count and the pictures are put in place before the scene opens, because the badge
    // is checked right after loading.
    Prefs::SetInt(MobileScreenshotBrowerButton::kElementCountKey, 2);
    for (const char* name : {"20260101120000.jpg", "20260101120001.jpg"})
        MobileScreenshotManager::TextureToFile(TextureUtility::CreateColorTexture(Color::red(), 8, 8),
                                               MobileScreenshotManager::GetScreenshotFolder() + name);
    ASSERT_TRUE(Open("Cover"));
    MobileScreenshotBrowerButton* badge = MobileScreenshotBrowerButton::Instance();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->targetElementCountText->text, "2");
    EXPECT_EQ(badge->dotFlag->localScale(), Vector3(1, 1, 1));

    ButtonAt("Canvas/Gallery")->Press();
    tw.Step();
    MobileScreenshotScrollView* view = MobileScreenshotManager::Instance()->scrollViewCanvas.get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->activeInHierarchy());
    // The list size comes from the two files saved above, while the badge comes from the stored
    // count; they are separate sources that both happen to be 2 here.
    EXPECT_EQ(view->dataList->size(), 2u);
    EXPECT_EQ(view->pageIndexText->text, "1 / 2");
    // Opening the gallery marks the pictures as seen, so the count must drop to 0 both on the
    // badge and in the stored preferences.
    EXPECT_EQ(badge->targetElementCountText->text, "0");
    EXPECT_EQ(Prefs::GetInt(MobileScreenshotBrowerButton::kElementCountKey, -1), 0);

    view->transform()->Find("Close")->gameObject()->GetComponent<Button>()->Press();
    tw.Step();
    EXPECT_FALSE(view->gameObject()->activeInHierarchy());
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_FALSE(tw.log().Contains(LogLevel::Error, "MobileScreenshot"));
}

TEST_F(GalleryMenusTest, TheDrivingSceneCaptureButtonSavesThePictureAndTheCardCountsIt) {
    ASSERT_TRUE(Open("ingame"));
    Button* shot = ButtonAt("HUD/TopBar/ShotButton");
    ASSERT_NE(shot, nullptr);
    shot->Press();
    tw.Step();
    const std::vector<std::string> saved = MobileScreenshotManager::LoadScreenshotPaths();
    ASSERT_EQ(saved.size(), 1u);
    MobileScreenshotAutoShow* card = MobileScreenshotManager::Instance()->screenshotAutoShow.get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->gameObject()->activeInHierarchy());
    // The card must show the very file that the capture wrote, not just some picture.
    EXPECT_EQ(card->showElement->data->path, saved[0]);
    // While the card is up the capture button is disabled and game time stands still, so a second
    // capture cannot be started from it.
    EXPECT_FALSE(shot->interactable());
    EXPECT_EQ(TimeManager::scale(), 0.0f);

    card->transform()->Find("Save")->gameObject()->GetComponent<Button>()->Press();
    // Long enough for the card to fly off and land, although the time scale is still 0 when Save
    // is pressed. The picture is counted on landing, so a shorter wait would find the count at 0.
    tw.StepSeconds(1.5);
    EXPECT_FALSE(card->gameObject()->activeInHierarchy());
    EXPECT_TRUE(shot->interactable());
    EXPECT_EQ(Prefs::GetInt(MobileScreenshotBrowerButton::kElementCountKey, 0), 1);
    EXPECT_FALSE(tw.log().Contains(LogLevel::Error, "MobileScreenshot"));
}

}  // namespace
