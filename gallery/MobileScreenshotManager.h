#pragma once
// The screenshot gallery's entry point. Its static operations choose the screenshot folder, name
// new files, write pictures and list them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Texture2D.h"
#include "gallery/ScreenshotData.h"

class MobileScreenshotManager : public engine::Script {
public:
    // Size pictures are scaled to and decoded at; fitted to the screen when the manager starts.
    engine::Vector2 screenshotTargetSize{1920.0f, 1080.0f};

    // The folder once chosen this run (ends in a separator); empty until then.
    static inline std::string targetSaveFolderPath;
    // Characters removed from the product name before it names a folder.
    static const std::vector<std::string> invalidCharList;
    // Pictures live in this folder of their own under the data folder, so clearing them can touch
    // nothing else stored there.
    static constexpr const char* kScreenshotsFolderName = "Screenshots";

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
