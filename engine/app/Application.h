#pragma once
// Facts about the running game and the device, and the few things the game asks of the
// platform: quitting, opening links, the data folders.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, WindowsPlayer, OSXPlayer };

class Application {
public:
    static inline std::string productName = "Parkway";
    static inline std::string companyName = "Parkway";
    static inline std::string identifier = "com.parkway.game";
    static inline std::string version = "1.0.0";
    static inline int versionCode = 1;
    static inline bool runInBackground = false;
    static inline int targetFrameRate = -1;

    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return false; }

    // Where stored settings and the game's own files live: the --data-dir folder, else
    // $XDG_DATA_HOME/parkway, else ~/.local/share/parkway.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    static std::filesystem::path temporaryCachePath();
    static std::filesystem::path streamingAssetsPath();

    // Asks the frame loop to stop after this frame; scripts get OnApplicationQuit first.
    static void Quit();
    static bool quitRequested();

    // Links are recorded in the order they were opened, then handed to the URL handler when one
    // is set (the game's executable sets the desktop opener; tests only record).
    static void OpenURL(const std::string& url);
    static void SetURLHandler(std::function<void(const std::string&)> handler);
    static const std::vector<std::string>& openedURLs();
    static void ClearOpenedURLs();

    // The system clipboard: kept here, and handed to the window's clipboard when a window runs.
    static void SetClipboardText(const std::string& text);
    static const std::string& clipboardText();
    static void SetClipboardHandler(std::function<void(const std::string&)> handler);

    // Whether another app is installed, by package id. The desktop has no package manager: the
    // answer comes from a configured list (empty unless set).
    static bool IsAppInstalled(const std::string& packageId);
    static void SetInstalledApps(std::vector<std::string> packageIds);
};

class SystemInfo {
public:
    // A random identifier made once per installation and kept in stored settings.
    static std::string deviceUniqueIdentifier();
    static std::string deviceModel() { return "Desktop"; }
    static std::string operatingSystem() { return "Linux"; }
    // The shading model the device offers, on the usual scale (20 fixed function … 50 full
    // programmable pipeline). The renderer needs a GL 3.3 core context, which is level 50.
    static int graphicsShaderLevel() { return 50; }
};

}  // namespace engine
