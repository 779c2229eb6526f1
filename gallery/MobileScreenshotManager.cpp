/*
 * Takes pictures of the screen or of given cameras, saves them and offers each record to the
 * preview card. A capture holds a lock from its start; a card that takes the record keeps the
 * lock, otherwise the manager releases it at once. The screen capture waits in a coroutine for the
 * end of the frame, while the camera captures finish within the call. Both pass through
 * DealScreenShot and TextureToFile. Show rebuilds the record list from the files on disk and hands
 * it to the gallery strip.
 */
#include "gallery/MobileScreenshotManager.h"

#include <map>

#include "core/TimeManager.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/serialize/InstantiateOrCreate.h"
#include "engine/ui/widgets/Button.h"
#include "gallery/CameraCapture.h"
#include "gallery/MobileScreenshotAutoShow.h"
#include "gallery/MobileScreenshotBrowerButton.h"
#include "gallery/MobileScreenshotElement.h"
#include "gallery/TextureUtility.h"

// Tries the cached manager, then one in the scene, then makes one from the template. The cache is
// set before Init, so a call of Instance during Init gets this same manager.
MobileScreenshotManager* MobileScreenshotManager::Instance() {
    if (MobileScreenshotManager* cached = _instance.get()) return cached;
    MobileScreenshotManager* manager = engine::FindObjectOfType<MobileScreenshotManager>(true);
    if (!manager)
        manager = engine::InstantiateOrCreate<MobileScreenshotManager>(kTemplatePath, "MobileScreenshotManager");
    _instance = manager;
    manager->Init();
    return manager;
}

void MobileScreenshotManager::Init() {
    // Runs once per manager; a second run would close an open gallery or card and fit the already
    // fitted target size again.
    if (initFlag) return;
    initFlag = true;
    if (MobileScreenshotScrollView* view = scrollViewCanvas.get()) view->gameObject()->SetActive(false);
    if (MobileScreenshotAutoShow* card = screenshotAutoShow.get()) card->gameObject()->SetActive(false);
    screenshotTargetSize = TextureUtility::GetFitScreenshotSize(screenshotTargetSize);
}

// The button may be null; then only inProcess blocks further captures. It is remembered so that
// the unlock enables the same button again.
void MobileScreenshotManager::LockScreenshotProcess(engine::Button* evt) {
    screenshotButton = evt;
    if (evt) evt->SetInteractable(false);
    inProcess = true;
}

void MobileScreenshotManager::UnlockScreenshotProcess() {
    if (engine::Button* button = screenshotButton.get()) button->SetInteractable(true);
    inProcess = false;
}

namespace {
bool CardFreezesTime(const MobileScreenshotAutoShow* card) {
    return card && card->enableAutoShow && card->setTimeScale;
}
}  // namespace

void MobileScreenshotManager::GetScreenshot(engine::Button* evt, Callback callback) {
    // A request during a running capture is dropped, and its callback is not called.
    if (inProcess) return;
    LockScreenshotProcess(evt);
    getScreenshotCallbackAction = std::move(callback);
    // Time stops at the request and not when the card appears, so the game does not move on in
    // between. GetScreenshotResult starts it again if the card refuses the picture.
    if (CardFreezesTime(screenshotAutoShow.get())) TimeManager::SetScale(0);
    StartCoroutine(RenderScreenToTexture([this](const std::shared_ptr<ScreenshotData>& data) {
        GetScreenshotResult(data);
    }));
}

// The callback is taken by value, so the coroutine keeps its own copy across the wait.
engine::Routine MobileScreenshotManager::RenderScreenToTexture(Callback callback) {
    co_await engine::WaitForEndOfFrame{};
    std::shared_ptr<engine::Texture2D> screen = engine::ScreenCapture::CaptureScreenshotAsTexture();
    // A failed screen capture becomes an empty record, so the callback still runs and the lock is
    // still released.
    std::shared_ptr<ScreenshotData> data =
        screen ? TextureToFile(DealScreenShot(screen), GetFullFileName(pictureFormat)) : std::make_shared<ScreenshotData>();
    currnetScreenshotData = data;
    callback(data);
}

void MobileScreenshotManager::GetScreenshotResult(const std::shared_ptr<ScreenshotData>& data) {
    const bool frozeTime = CardFreezesTime(screenshotAutoShow.get());
    // A card that took the picture keeps the time frozen; it is restarted here only when the card
    // refused and would have frozen it.
    if (!CheckAutoShowScreenshotElement(data) && frozeTime) TimeManager::SetScale(1);
    if (getScreenshotCallbackAction) {
        // The member is emptied before the call, so a callback that starts another capture can
        // store a new callback without losing it afterwards.
        Callback callback = std::move(getScreenshotCallbackAction);
        getScreenshotCallbackAction = nullptr;
        callback(data);
    }
}

bool MobileScreenshotManager::CheckAutoShowScreenshotElement(const std::shared_ptr<ScreenshotData>& data) {
    MobileScreenshotAutoShow* card = screenshotAutoShow.get();
    const bool taken = card && card->ShowWithCheck(data);
    // Without a card, or when it refuses, nobody else would release the lock and every later
    // capture would be dropped.
    if (!taken) UnlockScreenshotProcess();
    return taken;
}

std::shared_ptr<ScreenshotData> MobileScreenshotManager::GetScreenshot(engine::Camera* targetCamera,
                                                                       engine::Button* evt) {
    // Returns before the lock is taken, so the button stays usable. Null here means no capture was
    // tried; a failed one gives an empty record.
    if (!targetCamera) return nullptr;
    return GetScreenshot(std::vector<engine::Camera*>{targetCamera}, evt);
}

std::shared_ptr<ScreenshotData> MobileScreenshotManager::GetScreenshot(
    const std::vector<engine::Camera*>& targetCameraList, engine::Button* evt) {
    if (inProcess) return nullptr;
    LockScreenshotProcess(evt);
    currnetScreenshotData = CaptureCameraScreenshot(targetCameraList, GetFullFileName(pictureFormat));
    // Time is frozen only after the card has accepted, so a refused picture leaves nothing to
    // undo.
    if (CheckAutoShowScreenshotElement(currnetScreenshotData) && CardFreezesTime(screenshotAutoShow.get()))
        TimeManager::SetScale(0);
    return currnetScreenshotData;
}

std::shared_ptr<ScreenshotData> MobileScreenshotManager::CaptureCameraScreenshot(
    const std::vector<engine::Camera*>& cameraList, const std::string& path) {
    return CaptureCameraScreenshot(cameraList, engine::Screen::width, engine::Screen::height, path);
}

std::shared_ptr<ScreenshotData> MobileScreenshotManager::CaptureCameraScreenshot(
    const std::vector<engine::Camera*>& cameraList, int width, int height, const std::string& path) {
    std::shared_ptr<engine::Texture2D> picture = CameraCapture::Render(cameraList, width, height);
    // No rendered picture gives an empty record, which the card refuses, and that leads to the
    // unlock.
    if (!picture) return std::make_shared<ScreenshotData>();
    return TextureToFile(DealScreenShot(picture), path);
}

// The source must not be null, as it is dereferenced for scaling; both callers test it first.
// Scaling comes before the logo, so the logo is laid on the final size and is not shrunk with the
// picture.
std::shared_ptr<engine::Texture2D> MobileScreenshotManager::DealScreenShot(std::shared_ptr<engine::Texture2D> source) {
    if (limitScreenshotSize)
        source = TextureUtility::ScaleTexture(*source, static_cast<int>(screenshotTargetSize.x),
                                              static_cast<int>(screenshotTargetSize.y));
    if (addLogo && screenshotLogo)
        return TextureUtility::CombineTexture(source, screenshotLogo, screenshotLogotAnchor, screenshotLogoAlpha);
    return source;
}

void MobileScreenshotManager::Show(int index) {
    MobileScreenshotBrowerButton::ClearElementCount();
    screenshotFilePathList = LoadScreenshotPaths();
    // The records follow the listing exactly, so a file replaced or removed since the last
    // opening never leaves a stale or doubled cell; records still listed keep their pictures.
    std::map<std::string, std::shared_ptr<ScreenshotData>> kept;
    for (const std::shared_ptr<ScreenshotData>& record : *dataList)
        if (record) kept.emplace(record->path, record);
    ScreenshotDataList rebuilt;
    for (const std::string& path : screenshotFilePathList) {
        auto found = kept.find(path);
        if (found != kept.end()) {
            rebuilt.push_back(found->second);
            // Taken out once reused, so kept ends up with only the records whose files are gone.
            // With A and B known and C and A listed, C is made new, A is reused and B is disposed
            // of.
            kept.erase(found);
        } else {
            rebuilt.push_back(std::make_shared<ScreenshotData>(path));
        }
    }
    for (auto& [path, dropped] : kept) dropped->Dispose();
    // Swapped inside the same list object, so a holder of dataList sees the new records too.
    dataList->swap(rebuilt);
    if (MobileScreenshotScrollView* view = scrollViewCanvas.get()) {
        // Loaded before it is switched on, so the strip appears with its pages already set.
        view->Load(dataList, index);
        view->gameObject()->SetActive(true);
    }
}

void MobileScreenshotManager::Hide() {
    MobileScreenshotScrollView* view = scrollViewCanvas.get();
    if (!view) return;
    view->gameObject()->SetActive(false);
    // Time goes back to the normal scale of 1, not to whatever it was before the gallery opened.
    if (view->setTimeScale) TimeManager::SetScale(1);
}

void MobileScreenshotManager::ClearAllScreenshots() {
    for (const std::string& path : LoadScreenshotPaths()) {
        if (!engine::files::Delete(path)) {
            engine::LogError("Clear Screenshot Error : cannot delete " + path);
            // The first file that cannot be deleted ends the loop; the files after it stay on disk
            // and are listed again at the next Show.
            break;
        }
    }
    MobileScreenshotScrollView* view = scrollViewCanvas.get();
    // Only an open gallery has to be emptied now; a closed one gets its list rebuilt by Show.
    if (view && view->gameObject()->activeSelf()) {
        for (const std::shared_ptr<ScreenshotData>& record : *dataList)
            if (record) record->Dispose();
        dataList->clear();
        view->Load(dataList, -1);
    }
    MobileScreenshotBrowerButton::ClearElementCount();
}

// Shrinks the screen size to the given width and keeps its proportions: a 2000 by 1000 screen and
// a width of 1000 give 1000 by 500. A width at or above the screen's gives the screen size;
// initSize.y is not used.
engine::Vector2 MobileScreenshotManager::GetFitScreenSize(engine::Vector2 initSize) {
    const float width = static_cast<float>(engine::Screen::width);
    const float height = static_cast<float>(engine::Screen::height);
    if (initSize.x < width) {
        const float factor = initSize.x / width;
        return {width * factor, height * factor};
    }
    return {width, height};
}

// Tells whether one of the pages already holds an equal record; unset or destroyed pages are
// passed over.
bool MobileScreenshotManager::CheckPreloadScreenshotFlag(
    const std::vector<engine::Ref<MobileScreenshotElement>>& preloadList, const std::shared_ptr<ScreenshotData>& data) {
    for (const engine::Ref<MobileScreenshotElement>& page : preloadList)
        if (page && ScreenshotData::Equals(page->data.get(), data.get())) return true;
    return false;
}

void MobileScreenshotManager::NameAfterType(engine::Component& component) {
    // A component without type information keeps its object's name.
    if (const engine::TypeInfo* type = component.GetTypeInfo())
        component.gameObject()->name = GetShortTypeName(type->name);
}

std::string MobileScreenshotManager::GetShortTypeName(const std::string& fullName) {
    const size_t dot = fullName.rfind('.');
    // "gallery.Page" gives "Page"; a name without a dot comes back whole.
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

void MobileScreenshotManager::Describe(engine::TypeBuilder<MobileScreenshotManager>& t) {
    t.Base<engine::Script>();
    t.Field("screenshotAutoShow", &MobileScreenshotManager::screenshotAutoShow);
    t.Field("screenshotLogo", &MobileScreenshotManager::screenshotLogo);
    t.Field("screenshotLogoAlpha", &MobileScreenshotManager::screenshotLogoAlpha);
    t.Field("screenshotLogotAnchor", &MobileScreenshotManager::screenshotLogotAnchor);
    t.Field("addLogo", &MobileScreenshotManager::addLogo);
    t.Field("limitScreenshotSize", &MobileScreenshotManager::limitScreenshotSize);
    t.Field("screenshotTargetSize", &MobileScreenshotManager::screenshotTargetSize);
    t.Field("scrollViewCanvas", &MobileScreenshotManager::scrollViewCanvas);
    t.Field("pictureFormat", &MobileScreenshotManager::pictureFormat);
    // GetScreenshot has several overloads, so the cast is needed to pick the one that takes just a
    // button.
    t.Method("GetScreenshot",
             static_cast<void (MobileScreenshotManager::*)(engine::Button*)>(&MobileScreenshotManager::GetScreenshot));
    t.Method("Show", &MobileScreenshotManager::Show);
    t.Method("Hide", &MobileScreenshotManager::Hide);
    t.Method("ClearAllScreenshots", &MobileScreenshotManager::ClearAllScreenshots);
    t.Method("Reset", &MobileScreenshotManager::Reset);
}
