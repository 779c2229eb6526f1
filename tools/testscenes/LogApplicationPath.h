#pragma once
// Cache test page: shows the application's folders, opens the promotion cache folder, and copies
// files of the built-in data folder into that cache, logging each step into a text view.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/routine/Routine.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class LogApplicationPath : public engine::Script {
public:
    static constexpr std::string_view kCacheLabel = " Caculate CachesDir:             ";
    static constexpr std::string_view kSameFolderNotice =
        "The cache folder lies inside the built-in data folder: the file is not copied onto itself";

    std::string timeFormat = "{0}";
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::InputField> infoText;  // used as the log view
    std::vector<std::string> ItemPaths;        // file names inside the built-in data folder

    void Update() override;

    static std::string CachesDir();
    // The saved file's path, or empty when it could not be saved.
    static std::string SaveFileToCachesDir(std::string_view fileName, const std::vector<std::uint8_t>& data);

    void OpenCacheFolder();
    void LogApplicationPathInfo();
    void AsppendInfo(std::string_view info);
    void TryToCacheItem();
    engine::Routine WriteItemToCache(std::vector<std::string> itemPaths);
    void Reload();
    void Quit();

    static void Describe(engine::TypeBuilder<LogApplicationPath>& t);

private:
    void AsppendInfoBound(std::string info) { AsppendInfo(info); }
};
