/*
 * Prints the application's folders and a running clock, and copies the files named in ItemPaths
 * into the promotion cache. Progress, results and errors all pass through AsppendInfo, which
 * stamps each message with the time and picks the text view or the log. The copy runs as a
 * coroutine that handles one file at a time and gives up the frame while a request is pending.
 * CachesDir and SaveFileToCachesDir are static and hand over to PromotCache, so other pages can
 * use them without an instance.
 */
#include "tools/testscenes/LogApplicationPath.h"

#include "core/sceneflow/SceneLoading.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "services/promotion/cache/PromotCache.h"

using PromotSystem::PromotCache;

namespace {

std::string RealTime() { return std::to_string(engine::Time::realtimeSinceStartup()); }

// A label padded with blanks to the width of the cache line's label.
std::string Label(std::string_view label) {
    std::string text(label);
    // Only shorter labels are padded; the size test keeps resize from cutting off a label longer
    // than kCacheLabel.
    if (text.size() < LogApplicationPath::kCacheLabel.size()) text.resize(LogApplicationPath::kCacheLabel.size(), ' ');
    return text;
}

}  // namespace

void LogApplicationPath::Update() {
    if (!timeText) return;
    std::string text = timeFormat;
    const std::string seconds = RealTime();
    // Replaces every {0} in the format. The search resumes behind the inserted text, so that text
    // is never scanned again: with "t={0}s" and seconds 8 characters long, the match is at 2 and
    // the next search starts at 10.
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + seconds.size()))
        text.replace(at, 3, seconds);
    timeText->text = text;
}

std::string LogApplicationPath::CachesDir() { return PromotCache::CachesDir(); }

std::string LogApplicationPath::SaveFileToCachesDir(std::string_view fileName, const std::vector<std::uint8_t>& data) {
    return PromotCache::SaveFileToCachesDir(fileName, data, false);
}

void LogApplicationPath::OpenCacheFolder() { engine::Application::OpenURL(CachesDir()); }

void LogApplicationPath::LogApplicationPathInfo() {
    // Clears earlier output first, so the view holds one set of folders however often this is
    // called.
    if (infoText) infoText->SetTextWithoutNotify("");
    AsppendInfo(std::string(kCacheLabel) + CachesDir());
    AsppendInfo(Label(" dataPath:") + engine::Resources::Root().string());
    AsppendInfo(Label(" temporaryCachePath:") + engine::Application::temporaryCachePath().string());
    AsppendInfo(Label(" persistentDataPath:") + engine::Application::persistentDataPath().string());
    AsppendInfo(Label(" streamingAssetsPath:") + engine::Application::streamingAssetsPath().string());
}

void LogApplicationPath::AsppendInfo(std::string_view info) {
    const std::string message = std::string(info) + " ->Time  " + RealTime();
    // Without a text view the message goes to the log instead, so a scene that leaves infoText
    // unset still reports.
    if (infoText)
        infoText->SetTextWithoutNotify(infoText->text() + "\n" + message);
    else
        engine::LogError(message, this);
}

void LogApplicationPath::TryToCacheItem() { StartCoroutine(WriteItemToCache(ItemPaths)); }

// Takes the list by value: the coroutine keeps its own copy across its waits, so a later change to
// ItemPaths affects neither the loop nor the closing count.
engine::Routine LogApplicationPath::WriteItemToCache(std::vector<std::string> itemPaths) {
    AsppendInfo("Start ToCache Item Count:" + std::to_string(itemPaths.size()));
    const std::string builtIn = engine::Application::streamingAssetsPath().string();
    for (const std::string& name : itemPaths) {
        AsppendInfo("WriteItemToCache:  " + name);
        // The built-in data folder is a plain folder on this platform: it is read as a file address.
        const std::string address = PromotCache::FileUrl(builtIn + "/" + name);
        AsppendInfo("WriteItemToCache:  " + address);
        auto request = engine::WebRequest::Get(address);
        request->Send();
        // The raw pointer stays valid while waiting, because request is a local of the coroutine
        // and outlives replied, which is declared after it.
        engine::WaitUntil replied([raw = request.get()] { return raw->isDone(); });
        co_await replied;
        // A failed file is only reported; the loop goes on with the next name, so the closing
        // count is the number of names listed, not of files saved.
        if (!request->error().empty()) {
            AsppendInfo("www.error:     " + request->error());
        } else if (CachesDir().find(builtIn) != std::string::npos) {
            AsppendInfo(kSameFolderNotice);
        } else {
            const std::string saved = SaveFileToCachesDir(name, request->data());
            if (saved.empty())
                AsppendInfo("Write ToCache File Error:could not save " + name);
            else
                AsppendInfo("Write ToCache File :" + saved);
        }
        // Waits a frame after every file, failed or not, so the log view can be drawn between
        // files.
        co_await engine::NextFrame();
    }
    AsppendInfo("End ToCache Item Count:" + std::to_string(itemPaths.size()));
    co_await engine::NextFrame();
}

void LogApplicationPath::Reload() { SceneLoading::LoadLevel(SceneLoading::GetCurrentSceneName()); }

void LogApplicationPath::Quit() {
    // Does nothing in the editor.
    if (!engine::Application::isEditor()) engine::Application::Quit();
}

void LogApplicationPath::Describe(engine::TypeBuilder<LogApplicationPath>& t) {
    t.Base<engine::Script>();
    t.Field("timeFormat", &LogApplicationPath::timeFormat);
    t.Field("timeText", &LogApplicationPath::timeText);
    t.Field("infoText", &LogApplicationPath::infoText);
    t.Field("ItemPaths", &LogApplicationPath::ItemPaths);
    t.Method("OpenCacheFolder", &LogApplicationPath::OpenCacheFolder);
    t.Method("LogApplicationPathInfo", &LogApplicationPath::LogApplicationPathInfo);
    // Registered under the public name but bound to the wrapper that takes a std::string in place
    // of a string_view.
    t.Method("AsppendInfo", &LogApplicationPath::AsppendInfoBound);
    t.Method("TryToCacheItem", &LogApplicationPath::TryToCacheItem);
    t.Method("Reload", &LogApplicationPath::Reload);
    t.Method("Quit", &LogApplicationPath::Quit);
}
