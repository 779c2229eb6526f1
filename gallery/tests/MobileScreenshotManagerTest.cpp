/*
 * Drives the screenshot manager end to end: a picture is requested through a button, a camera list
 * or the demo, written into a temporary folder, and read back from disk to check its pixels. The
 * scene is 64 by 32 pixels, red on the left and blue on the right, so one pixel tells which
 * cameras were drawn. Manager and badge keep static state, which the fixture resets before and
 * after each test. Preview card and gallery view are attached only where a test needs them,
 * because their presence changes when the lock is released and the time runs.
 */
#include "gallery/MobileScreenshotManager.h"

#include <filesystem>
#include <regex>

#include "core/CoreTypes.h"
#include "core/TimeManager.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/app/Application.h"
#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/tests/RenderFixture.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "gallery/GalleryTypes.h"
#include "gallery/MobileScreenshotAutoShow.h"
#include "gallery/MobileScreenshotBrowerButton.h"
#include "gallery/MobileScreenshotDemo.h"
#include "gallery/MobileScreenshotElement.h"
#include "gallery/MobileScreenshotScrollView.h"
#include "gallery/TextureUtility.h"
#include "kits/KitTypes.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds the scene in the constructor and undoes the process-wide changes in the destructor. The
// types are registered and the data path is set before the manager is created, so the component
// starts in a known environment.
class MobileScreenshotManagerTest : public engine::testing::RenderFixture {
protected:
    MobileScreenshotManagerTest() {
        RegisterEngineTypes(TypeRegistry::Global());
        RegisterCoreTypes(TypeRegistry::Global());
        kits::RegisterKitTypes(TypeRegistry::Global());
        RegisterGalleryTypes(TypeRegistry::Global());
        Application::SetPersistentDataPath(data.Path());
        // Both are static, so a folder or a manager from an earlier test would otherwise carry
        // over into this one.
        MobileScreenshotManager::targetSaveFolderPath.clear();
        MobileScreenshotManager::_instance = nullptr;
        Screen::width = 64;
        Screen::height = 32;
        Camera* back = MakeCamera({0, 0, -10});
        back->clearFlags = CameraClearFlags::SolidColor;
        back->backgroundColor = Color::red();
        // Depth 1 draws this camera after the first, and its rect covers only the right half. With
        // a width of 64, columns 0 to 31 stay red and columns 32 to 63 turn blue.
        Camera* half = MakeCamera({0, 0, -10});
        half->clearFlags = CameraClearFlags::SolidColor;
        half->backgroundColor = Color::blue();
        half->rect = Rect(0.5f, 0, 0.5f, 1);
        half->depth = 1;
        cameras = {back, half};
        manager = GameObject::Create("Shots")->AddComponent<MobileScreenshotManager>();
        // Without the size limit the picture keeps the screen's size, and png loses nothing, so
        // tests can compare exact pixels at screen coordinates.
        manager->limitScreenshotSize = false;
        manager->pictureFormat = "png";
        button = GameObject::Create("Capture")->AddComponent<Button>();
    }
    ~MobileScreenshotManagerTest() override {
        MobileScreenshotManager::targetSaveFolderPath.clear();
        MobileScreenshotManager::_instance = nullptr;
        // The badge's instance and count are static as well; a count left here would show up in
        // the next test's badge.
        MobileScreenshotBrowerButton::_instance = nullptr;
        MobileScreenshotBrowerButton::elementCount = 0;
        Application::SetPersistentDataPath({});
        // Several tests end with the time stopped or slowed, which would hold up whatever runs on
        // scaled time afterwards.
        TimeManager::SetScale(1);
    }
    // With a card linked to the manager, a capture holds the lock and stops the time while the
    // card is up; without one, both are left free as soon as the picture is taken.
    MobileScreenshotAutoShow* AddCard() {
        auto* card = GameObject::Create("Card")->AddComponent<MobileScreenshotAutoShow>();
        GameObject* picture = GameObject::Create("Picture");
        picture->AddComponent<Image>();
        card->showElement = picture->AddComponent<MobileScreenshotElement>();
        manager->screenshotAutoShow = card;
        return card;
    }
    // Gives the manager a bare view without page or text objects, enough to check the shared
    // record list and whether the gallery is open.
    MobileScreenshotScrollView* AddView() {
        auto* view = GameObject::Create("View")->AddComponent<MobileScreenshotScrollView>();
        manager->scrollViewCanvas = view;
        return view;
    }
    std::string Folder() { return MobileScreenshotManager::GetScreenshotFolder(); }
    // The content is no picture, so this suits only files that the gallery has to ignore.
    void Touch(const std::string& name) { ASSERT_TRUE(files::WriteAllText(Folder() + name, "x")); }
    // A real picture: the gallery drops files that do not decode.
    void Picture(const std::string& name) {
        // The extension in the name decides the encoding. A failed write comes back as a record
        // without a path, not as an exception, hence the check.
        auto written = MobileScreenshotManager::TextureToFile(
            TextureUtility::CreateColorTexture(Color::red(), 4, 4), Folder() + name);
        ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(written));
    }

    // Initialised before the constructor body, which needs its path, and destroyed only after the
    // destructor body has reset the data path.
    engine::testing::TempFolder data{"screenshots"};
    std::vector<Camera*> cameras;
    MobileScreenshotManager* manager = nullptr;
    Button* button = nullptr;
};

TEST_F(MobileScreenshotManagerTest, ScreenCaptureWritesTheFinishedFrameOncePerRequest) {
    int firstCalls = 0, secondCalls = 0;
    std::shared_ptr<ScreenshotData> result;
    // This overload only files a request: the picture is taken when the frame is finished, so the
    // callback runs during the later step and not inside the call.
    manager->GetScreenshot(button, [&](const std::shared_ptr<ScreenshotData>& data) {
        ++firstCalls;
        result = data;
    });
    // Comes while the first request is still pending. It is dropped, not queued, so its callback
    // stays at 0 calls and only one file is written.
    manager->GetScreenshot(nullptr, [&](const std::shared_ptr<ScreenshotData>&) { ++secondCalls; });
    EXPECT_FALSE(button->interactable());
    tw.Step();

    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(result));
    EXPECT_EQ(MobileScreenshotManager::LoadScreenshotPaths().size(), 1u);
    EXPECT_TRUE(button->interactable());  // no preview card: the lock goes at once
    EXPECT_FALSE(manager->inProcess);

    // Nothing in the scene has changed since the request, so a fresh capture must match the saved
    // png pixel for pixel.
    std::shared_ptr<Texture2D> screen = ScreenCapture::CaptureScreenshotAsTexture();
    std::shared_ptr<Texture2D> saved = ScreenshotData::LoadTextureByIO(result->path, {});
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->pixels, screen->pixels);
    // Column 5 is seen by the back camera alone, while column 40 lies in the second camera's half.
    EXPECT_EQ(saved->GetPixel(5, 5), Color::red());
    EXPECT_EQ(saved->GetPixel(40, 5), Color::blue());
}

TEST_F(MobileScreenshotManagerTest, CameraCaptureScalesStampsAndSavesJpeg) {
    manager->pictureFormat = "jpg";
    manager->limitScreenshotSize = true;
    // Exactly half of the 64 by 32 screen, so the border between red and blue moves from column 32
    // to column 16.
    manager->screenshotTargetSize = Vector2(32, 16);
    manager->screenshotLogo = TextureUtility::CreateColorTexture(Color::green(), 4, 4);
    std::shared_ptr<ScreenshotData> data = manager->GetScreenshot(cameras, button);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(data));
    EXPECT_EQ(fs::path(data->path).extension(), ".jpg");
    std::shared_ptr<Texture2D> saved = ScreenshotData::LoadTextureByIO(data->path, {});
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->width, 32);
    // The index is row times width plus column: row 8 with columns 4 and 20 lies on either side of
    // the border, and 30 is row 0 near the lower right corner, where the logo is. Jpeg changes
    // values slightly, so the checks below use thresholds instead of equality.
    const Color32 left = saved->pixels[8 * 32 + 4], right = saved->pixels[8 * 32 + 20], logo = saved->pixels[30];
    EXPECT_GT(left.r, 240);
    EXPECT_GT(right.b, 240);
    EXPECT_GT(logo.g, 240);
    EXPECT_LT(logo.b, 16);
    // The capture must detach its render target again, or the camera would go on drawing into it
    // instead of to the screen.
    EXPECT_EQ(cameras[0]->targetTexture, nullptr);
    EXPECT_TRUE(button->interactable());

    // The cast selects the overload for a single camera. A null camera gives a null result, unlike
    // a failed write, which gives a record without a path.
    EXPECT_EQ(manager->GetScreenshot(static_cast<Camera*>(nullptr), button), nullptr);
}

TEST_F(MobileScreenshotManagerTest, PreviewCardHoldsLockAndTimeUntilItRefuses) {
    MobileScreenshotAutoShow* card = AddCard();
    // The camera overload works within the call, so card, lock and time can be checked without
    // stepping a frame.
    std::shared_ptr<ScreenshotData> taken = manager->GetScreenshot(cameras, button);
    EXPECT_EQ(card->showElement->data, taken);
    EXPECT_TRUE(manager->inProcess);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_EQ(manager->GetScreenshot(cameras, nullptr), nullptr);  // busy
    // Releases the lock by hand; while it is held, the next request would be turned away like the
    // one above.
    manager->UnlockScreenshotProcess();

    // A write that fails: the card refuses, the time runs again, the button comes back.
    ASSERT_TRUE(files::WriteAllText(data / "blocker", "x"));
    // The folder's path runs through a plain file, so it cannot be created and the write fails.
    // The callback is still called once, with a record that has no path.
    MobileScreenshotManager::targetSaveFolderPath = (data / "blocker").string() + "/";
    int calls = 0;
    manager->GetScreenshot(button, [&](const std::shared_ptr<ScreenshotData>& d) {
        ++calls;
        EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(d));
    });
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    tw.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(manager->inProcess);

    // A disabled card leaves the time alone.
    MobileScreenshotManager::targetSaveFolderPath.clear();
    card->enableAutoShow = false;
    // A value other than 0 and 1 reveals both a stop and a reset to normal speed.
    TimeManager::SetScale(0.5f);
    manager->GetScreenshot(cameras, button);
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    EXPECT_FALSE(manager->inProcess);
}

TEST_F(MobileScreenshotManagerTest, ShowFollowsTheListingWithoutDuplicatesAndClearKeepsOtherFiles) {
    MobileScreenshotScrollView* view = AddView();
    Picture("20260101120000.jpg");
    Picture("20260101120001.png");
    manager->Show(0);
    ASSERT_EQ(manager->dataList->size(), 2u);
    EXPECT_EQ((*manager->dataList)[0]->shotFileName(), "20260101120001.png");
    // View and manager share one list object, so later changes by the manager reach the view
    // without another hand-over.
    EXPECT_EQ(view->dataList, manager->dataList);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // Kept to compare identity later: the check is on the pointer, so a new record with the same
    // path would fail it.
    const std::shared_ptr<ScreenshotData> kept = (*manager->dataList)[1];

    // Same count, but one file replaced by another: the records follow the folder.
    fs::remove(Folder() + "20260101120001.png");
    Picture("20260101120002.jpg");
    // The first call takes in the replaced file; the second finds nothing new and must not append
    // the same records again.
    manager->Show(0);
    manager->Show(0);
    ASSERT_EQ(manager->dataList->size(), 2u);
    EXPECT_EQ((*manager->dataList)[0]->shotFileName(), "20260101120002.jpg");
    EXPECT_EQ((*manager->dataList)[1], kept);

    MobileScreenshotBrowerButton::elementCount = 3;
    // One foreign file lies in the screenshot folder itself, the other in the data folder above
    // it. Clearing may remove only files that the listing recognises as screenshots.
    Touch("notes.txt");
    ASSERT_TRUE(files::WriteAllText(data / "prefs.db", "settings"));
    manager->ClearAllScreenshots();
    EXPECT_TRUE(MobileScreenshotManager::LoadScreenshotPaths().empty());
    EXPECT_TRUE(files::Exists(Folder() + "notes.txt"));
    EXPECT_TRUE(files::Exists(data / "prefs.db"));
    EXPECT_TRUE(manager->dataList->empty());  // the view was open
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt(MobileScreenshotBrowerButton::kElementCountKey, -1), 0);

    TimeManager::SetScale(0);
    manager->Hide();
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(TimeManager::scale(), 1.0f);
}

TEST_F(MobileScreenshotManagerTest, InstanceFindsTheSceneManagerAndFitsItsTargetOnce) {
    Screen::width = 1920;
    Screen::height = 1080;
    EXPECT_EQ(MobileScreenshotManager::Instance(), manager);
    EXPECT_TRUE(manager->initFlag);
    // Only the target's width counts: 960 is half of 1920, so the height becomes 540 and the given
    // 10 is ignored. A target wider than the screen yields the screen size, so pictures are never
    // enlarged. Unlike the size helper in TextureUtility, this one does not floor to multiples of
    // 8.
    EXPECT_EQ(MobileScreenshotManager::GetFitScreenSize({960, 10}), Vector2(960, 540));
    EXPECT_EQ(MobileScreenshotManager::GetFitScreenSize({4000, 10}), Vector2(1920, 1080));
    EXPECT_EQ(MobileScreenshotManager::GetShortTypeName("Gallery.MobileScreenshotManager"), "MobileScreenshotManager");
    EXPECT_EQ(MobileScreenshotManager::GetShortTypeName("Plain"), "Plain");

    // An editor reset names the object after the component.
    manager->Reset();
    EXPECT_EQ(manager->gameObject()->name, "MobileScreenshotManager");
    MobileScreenshotScrollView* view = AddView();
    view->Reset();
    EXPECT_EQ(view->gameObject()->name, "MobileScreenshotScrollView");

    // A record counts as preloaded when some page shows an equal one.
    auto* page = GameObject::Create("Page")->AddComponent<MobileScreenshotElement>();
    // No such file exists, and none is needed: the records are matched by path, not by object or
    // by loaded picture.
    page->data = std::make_shared<ScreenshotData>("a/20260101120000.jpg");
    const std::vector<Ref<MobileScreenshotElement>> pages{page};
    EXPECT_TRUE(MobileScreenshotManager::CheckPreloadScreenshotFlag(
        pages, std::make_shared<ScreenshotData>("a/20260101120000.jpg")));
    EXPECT_FALSE(MobileScreenshotManager::CheckPreloadScreenshotFlag(
        pages, std::make_shared<ScreenshotData>("a/20260101120001.jpg")));
}

TEST_F(MobileScreenshotManagerTest, DemoButtonsCaptureThroughTheManager) {
    auto* demo = GameObject::Create("Demo")->AddComponent<MobileScreenshotDemo>();
    demo->cameraList = {cameras[0], cameras[1]};
    demo->screenshotSingleCameraButton = button;
    // The demo has no link to the manager, yet the result appears in the fixture's manager.
    demo->GetScreenshotWithSingleCamera(0);
    std::shared_ptr<Texture2D> saved = ScreenshotData::LoadTextureByIO(manager->currnetScreenshotData->path, {});
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetPixel(40, 5), Color::red());  // the back camera alone
    EXPECT_TRUE(button->interactable());

    demo->GetScreenshotWithCameraList();
    saved = ScreenshotData::LoadTextureByIO(manager->currnetScreenshotData->path, {});
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetPixel(40, 5), Color::blue());

    // The same record afterwards proves that an index outside the two cameras took no picture; the
    // lock must not stay behind either.
    const std::shared_ptr<ScreenshotData> last = manager->currnetScreenshotData;
    demo->GetScreenshotWithSingleCamera(5);  // no such camera: nothing
    EXPECT_EQ(manager->currnetScreenshotData, last);
    EXPECT_FALSE(manager->inProcess);

    demo->ClearAllScreenshots();
    EXPECT_TRUE(MobileScreenshotManager::LoadScreenshotPaths().empty());

    demo->timeText = GameObject::Create("Clock")->AddComponent<Text>();
    tw.Step();
    // Two digits each for the first three groups, then two spaces and exactly three digits, so
    // short values need leading zeros.
    EXPECT_TRUE(std::regex_match(demo->timeText->text, std::regex(R"(\d\d:\d\d:\d\d  \d{3})")))
        << demo->timeText->text;
}

TEST_F(MobileScreenshotManagerTest, BadgeShowsTheStoredCountAndOpeningTheGalleryClearsIt) {
    MobileScreenshotScrollView* view = AddView();
    // Stored before the badge exists, because the badge picks up the saved count when it starts.
    Prefs::SetInt(MobileScreenshotBrowerButton::kElementCountKey, 2);
    GameObject* object = GameObject::Create("Gallery button");
    Button* galleryButton = object->AddComponent<Button>();
    auto* badge = object->AddComponent<MobileScreenshotBrowerButton>();
    GameObject* dot = GameObject::Create("Dot");
    badge->dotFlag = dot->transform();
    badge->targetElementCountText = GameObject::Create("Count")->AddComponent<Text>();
    tw.Step();
    EXPECT_EQ(MobileScreenshotBrowerButton::Instance(), badge);
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 2);
    EXPECT_EQ(badge->targetElementCountText->text, "2");
    EXPECT_EQ(dot->transform()->localScale(), Vector3(1, 1, 1));

    // The static call updates the text and the stored value at once, without waiting for a frame.
    MobileScreenshotBrowerButton::AddElementCount(1);
    EXPECT_EQ(badge->targetElementCountText->text, "3");
    EXPECT_EQ(Prefs::GetInt(MobileScreenshotBrowerButton::kElementCountKey), 3);
    // A negative count is never kept; it ends as 0.
    MobileScreenshotBrowerButton::FreshElementCount(-4);
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 0);

    // Gives the button press something to clear, since the count has just gone to 0.
    MobileScreenshotBrowerButton::AddElementCount(1);
    galleryButton->Press();  // opens the gallery, which clears the badge
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(MobileScreenshotBrowerButton::elementCount, 0);
    EXPECT_EQ(badge->targetElementCountText->text, "0");
    // The text changes at once, but the dot takes time to shrink to nothing, so half a second
    // passes before its scale is checked.
    tw.StepSeconds(0.5);
    EXPECT_EQ(dot->transform()->localScale(), Vector3(0, 0, 0));
}

}  // namespace
