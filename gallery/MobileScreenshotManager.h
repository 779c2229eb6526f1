#pragma once
// The screenshot gallery's entry point: captures the screen or a set of cameras, scales the
// picture and stamps a logo, saves it, hands it to the preview card, and opens the gallery. One
// capture runs at a time. Its static operations (MobileScreenshotFiles.cpp) choose the
// screenshot folder, name new files, write pictures and list them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/ui/TextAnchor.h"
#include "gallery/MobileScreenshotScrollView.h"
#include "gallery/ScreenshotData.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine
class MobileScreenshotAutoShow;
class MobileScreenshotElement;

class MobileScreenshotManager : public engine::Script {
public:
    using Callback = std::function<void(const std::shared_ptr<ScreenshotData>&)>;

    engine::Ref<MobileScreenshotAutoShow> screenshotAutoShow;
    std::shared_ptr<engine::Texture2D> screenshotLogo;
    float screenshotLogoAlpha = 1.0f;
    engine::TextAnchor screenshotLogotAnchor = engine::TextAnchor::LowerRight;
    bool addLogo = true;
    bool limitScreenshotSize = true;
    // Size pictures are scaled to and decoded at; fitted to the screen when the manager starts.
    engine::Vector2 screenshotTargetSize{1920.0f, 1080.0f};
    std::vector<std::string> screenshotFilePathList;
    // Newest first; the gallery view reads this same list.
    std::shared_ptr<ScreenshotDataList> dataList = std::make_shared<ScreenshotDataList>();
    engine::Ref<MobileScreenshotScrollView> scrollViewCanvas;
    std::shared_ptr<ScreenshotData> currnetScreenshotData = std::make_shared<ScreenshotData>();
    std::string pictureFormat = "jpg";
    bool inProcess = false;
    engine::Ref<engine::Button> screenshotButton;
    bool initFlag = false;
    Callback getScreenshotCallbackAction;

    static inline engine::Ref<MobileScreenshotManager> _instance;
    // The manager of the open scenes, else one made from its template (with its preview card
    // and gallery view), else a bare one.
    static MobileScreenshotManager* Instance();

    void Awake() override { Init(); }
    void Init();

    // Captures the screen at the end of this frame; ignored while a capture runs.
    void GetScreenshot(engine::Button* evt, Callback callback);
    // The capture buttons' form: the pressed button waits until the capture is done.
    void GetScreenshot(engine::Button* evt) { GetScreenshot(evt, nullptr); }
    // Off-screen captures of cameras, done within the call; nothing while a capture runs.
    std::shared_ptr<ScreenshotData> GetScreenshot(engine::Camera* targetCamera, engine::Button* evt);
    std::shared_ptr<ScreenshotData> GetScreenshot(const std::vector<engine::Camera*>& targetCameraList,
                                                  engine::Button* evt);
    std::shared_ptr<ScreenshotData> CaptureCameraScreenshot(const std::vector<engine::Camera*>& cameraList,
                                                            const std::string& path);
    std::shared_ptr<ScreenshotData> CaptureCameraScreenshot(const std::vector<engine::Camera*>& cameraList,
                                                            int width, int height, const std::string& path);
    std::shared_ptr<engine::Texture2D> DealScreenShot(std::shared_ptr<engine::Texture2D> source);
    engine::Routine RenderScreenToTexture(Callback callback);
    void GetScreenshotResult(const std::shared_ptr<ScreenshotData>& data);
    // True when the preview card took the record.
    bool CheckAutoShowScreenshotElement(const std::shared_ptr<ScreenshotData>& data);
    void LockScreenshotProcess(engine::Button* evt);
    void UnlockScreenshotProcess();

    void Show(int index);
    void Hide();
    // Deletes the pictures of the folder (nothing else in it).
    void ClearAllScreenshots();

    // True when some page of the list shows a record equal to data.
    static bool CheckPreloadScreenshotFlag(const std::vector<engine::Ref<MobileScreenshotElement>>& preloadList,
                                           const std::shared_ptr<ScreenshotData>& data);

    static engine::Vector2 GetFitScreenSize(engine::Vector2 initSize);
    static std::string GetShortTypeName(const std::string& fullName);
    // Editor reset of the gallery's parts: the object is named after the component's type.
    static void NameAfterType(engine::Component& component);
    void Reset() { NameAfterType(*this); }

    // The folder once chosen this run (ends in a separator); empty until then.
    static inline std::string targetSaveFolderPath;
    // Characters removed from the product name before it names a folder.
    static const std::vector<std::string> invalidCharList;
    // Pictures live in this folder of their own under the data folder, so clearing them can touch
    // nothing else stored there.
    static constexpr const char* kScreenshotsFolderName = "Screenshots";
    // The canvas with the manager, its preview card and its gallery view.
    static constexpr const char* kTemplatePath = "MobileScreenshotManager";

    // The data folder's "Screenshots" folder, with the product name as a sub-folder when that
    // name still names one after cleaning.
    static std::string GetScreenshotFolder();
    // A slash when path holds one, else a backslash; an empty path is judged by the data folder.
    static std::string FolderSeparatedStr(const std::string& path);
    static std::string RemoveInvlidFileNameChar(std::string filename);
    // Folder + local date and time (yyyyMMddHHmmss) + ".jpg" for "" or "jpg" (any case), else ".png".
    static std::string GetFullFileName(const std::string& formatStr);
    // PNG when the path's extension is ".png" (any case), else JPEG at quality 100. The record has
    // no path (IsNullOrEmpty) when the file was not written.
    static std::shared_ptr<ScreenshotData> TextureToFile(const std::shared_ptr<engine::Texture2D>& tex,
                                                         const std::string& path);
    // Full paths of the pictures in the folder, newest first. Only names of fourteen digits with
    // ".jpg" or ".png" count: anything else in the folder is neither listed nor deleted.
    static std::vector<std::string> LoadScreenshotPaths();
    static bool IsScreenshotFileName(const std::string& fileName);

    static void Describe(engine::TypeBuilder<MobileScreenshotManager>& t);
};
