/*
 * Answers questions about the process and the device, mostly from state held in this file. Folders
 * come from an override or environment variables with a fallback behind them. Links and clipboard
 * text are recorded first and then passed to a handler if one is set. Quitting is noted on the
 * current world and in a flag that answers when no world exists.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
std::filesystem::path dataPathOverride;
std::vector<std::string> urls;
std::function<void(const std::string&)> urlHandler;
std::string clipboard;
std::function<void(const std::string&)> clipboardHandler;
bool quitting = false;
constexpr const char* kDeviceIdKey = "engine.deviceUniqueIdentifier";

// An empty variable counts as unset: with XDG_DATA_HOME="" the data path goes on to HOME.
std::filesystem::path FromEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::filesystem::path(v) : std::filesystem::path();
}
}  // namespace

std::filesystem::path Application::persistentDataPath() {
    if (!dataPathOverride.empty()) return dataPathOverride;
    if (auto xdg = FromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "parkway";
    if (auto home = FromEnv("HOME"); !home.empty()) return home / ".local" / "share" / "parkway";
    return std::filesystem::temp_directory_path() / "parkway";
}

// An empty path removes the override, and the next lookup reads the environment again.
void Application::SetPersistentDataPath(std::filesystem::path path) { dataPathOverride = std::move(path); }

// The data path override moves the cache only when XDG_CACHE_HOME is unset or empty; an override
// of /tmp/x then gives /tmp/x/cache.
std::filesystem::path Application::temporaryCachePath() {
    if (auto xdg = FromEnv("XDG_CACHE_HOME"); !xdg.empty()) return xdg / "parkway";
    return persistentDataPath() / "cache";
}

// The game ships its data in the resource folder, wherever that was found at start-up.
std::filesystem::path Application::streamingAssetsPath() { return Resources::Root(); }

void Application::Quit() {
    if (World* world = World::TryCurrent()) {
        // A later Quit in the same world does not tell the scripts again. The world's flag is set
        // after they are told.
        if (!world->quitRequested) world->SendApplicationQuit();
        world->quitRequested = true;
    }
    quitting = true;
}

bool Application::quitRequested() {
    World* world = World::TryCurrent();
    // A current world answers for itself, so a quit made in an earlier world, which leaves
    // `quitting` true, does not stop a new one.
    return world ? world->quitRequested : quitting;
}

void Application::OpenURL(const std::string& url) {
    Log("OpenURL: " + url);
    urls.push_back(url);
    if (urlHandler) urlHandler(url);
}

void Application::SetClipboardText(const std::string& text) {
    clipboard = text;
    if (clipboardHandler) clipboardHandler(text);
}
const std::string& Application::clipboardText() { return clipboard; }
void Application::SetClipboardHandler(std::function<void(const std::string&)> handler) {
    clipboardHandler = std::move(handler);
}

void Application::SetURLHandler(std::function<void(const std::string&)> handler) { urlHandler = std::move(handler); }

const std::vector<std::string>& Application::openedURLs() { return urls; }
void Application::ClearOpenedURLs() { urls.clear(); }

namespace {
std::vector<std::string>& InstalledApps() {
    static std::vector<std::string> apps;
    return apps;
}
}  // namespace

bool Application::IsAppInstalled(const std::string& packageId) {
    const auto& apps = InstalledApps();
    return !packageId.empty() && std::find(apps.begin(), apps.end(), packageId) != apps.end();
}

void Application::SetInstalledApps(std::vector<std::string> packageIds) { InstalledApps() = std::move(packageIds); }

std::string SystemInfo::deviceUniqueIdentifier() {
    std::string id = Prefs::GetString(kDeviceIdKey);
    // Anything but 32 characters, a missing value included, is replaced by a new identifier and
    // stored.
    if (id.size() == 32) return id;
    std::random_device device;
    static const char* hex = "0123456789abcdef";
    id.clear();
    // Each draw gives one hex digit, 128 bits in all: a draw of 45 leaves 45 % 16 = 13, the digit
    // 'd'.
    for (int i = 0; i < 32; ++i) id += hex[device() % 16];
    Prefs::SetString(kDeviceIdKey, id);
    return id;
}

}  // namespace engine
