// The parkway executable: starts the engine, registers the game's types and runs the frame loop.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <thread>

#include "Options.h"
#include "StoreWriteReport.h"
#include "economy/timers/OilAdder.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/app/Application.h"
#include "engine/app/DataFolderLock.h"
#include "engine/app/DesktopOpener.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ResourceRoot.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "kits/analytics/AnalyticsSdk.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/MenuDriver.h"
#include "tools/autopilot/MenuRoad.h"
#include "tools/autopilot/MissionEventLog.h"

namespace {

// Taken before anything in the data folder is read or written: a second copy on the same folder
// would overwrite the first one's progress. Without a lock file (a read-only folder) nothing can be
// saved there either, so the run goes on.
bool LockDataFolder(const Options& options, engine::DataFolderLock& lock) {
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    const auto folder = engine::Application::persistentDataPath();
    std::string problem;
    switch (lock.Take(folder, problem)) {
        case engine::DataFolderLock::Result::Taken:
            return true;
        case engine::DataFolderLock::Result::HeldElsewhere:
            std::fprintf(stderr, "another Parkway is running on %s\n", folder.c_str());
            return false;
        case engine::DataFolderLock::Result::Unavailable:
            engine::LogWarning("The data folder cannot be locked (" + problem + ")");
            return true;
    }
    return true;
}

void OpenStoredSettings() {
    engine::Prefs::Use(engine::Prefs::OpenFile(engine::Application::persistentDataPath() / "prefs.db"));
}

// --resources, else the folder found from the executable. False when neither holds the game.
bool UseResources(const Options& options) {
    std::filesystem::path root;
    if (!options.resources.empty()) {
        root = options.resources;
    } else if (auto found = engine::FindResourceRoot(engine::RunningExecutable())) {
        root = *found;
    } else {
        root = engine::Resources::Root();  // the source tree's folder this build was made from
    }
    if (!engine::IsResourceRoot(root)) {
        std::fprintf(stderr, "parkway: no game resources in %s (Scenes/build.json is missing); use --resources DIR\n",
                     root.string().c_str());
        return false;
    }
    engine::Resources::SetRoot(root);
    engine::Log("Resources: " + root.string());
    return true;
}

// --level / --car: the level and car the scripted player plays. Checked before the save is
// touched; then stored as the menus would store a choice (the current level and car).
bool CheckLevelAndCar(Options& options) {
    if (!options.level && options.car.empty()) return true;
    auto exists = [](const std::string& path) {
        return engine::Resources::IsSafePath(path) && engine::Resources::Resolve(path, {".json"}).has_value();
    };
    if (options.level && !exists("Level/Level" + std::to_string(*options.level))) {
        std::fprintf(stderr, "parkway: there is no career level %ld\n", *options.level);
        return false;
    }
    if (!options.car.empty() && !exists("Bus/" + options.car)) {
        std::fprintf(stderr, "parkway: there is no car %s\n", options.car.c_str());
        return false;
    }
    options.scene = "ingame";
    return true;
}

void StoreLevelAndCar(const Options& options) {
    if (options.level) engine::Prefs::SetInt("UserData_nowlevel", static_cast<int>(*options.level));
    if (!options.car.empty()) engine::Prefs::SetString("UserData_nowcar", options.car);
}

bool SaveScreenshot(const std::string& file) {
    const std::filesystem::path target = std::filesystem::absolute(file);
    if (!engine::ScreenCapture::CaptureScreenshot(target)) return false;
    engine::Log("Screenshot saved as " + target.string());
    return true;
}

void RunFrames(engine::World& world, const Options& options, engine::ManualClock* manual, bool window) {
    long limit = options.frames.value_or(window ? -1 : 600);
    using Clock = std::chrono::steady_clock;
    for (long frame = 0; limit < 0 || frame < limit; ++frame) {
        auto started = Clock::now();
        if (manual) manual->Advance(*options.fixedDt);
        world.Step();
        if (world.quitRequested) break;
        // Real time: don't spin faster than the target rate (a window without one waits for vsync).
        if (!manual && (!window || engine::Application::targetFrameRate > 0)) {
            int rate = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
            std::this_thread::sleep_until(started + std::chrono::microseconds(1000000 / rate));
        }
    }
}

// ---- --autoplay: the scripted player drives, the mission events are printed. From build scene 0
// the menu driver taps through the menus as a new player would (two levels, then out through the
// exit dialog); with --scene it plays that scene's level alone and the run ends with it. The exit
// code is 0 for a finished road or a won level. ----
namespace autoplay {

constexpr double kFrameTime = 1.0 / 60;      // when no --fixed-dt is given: as fast as it computes
constexpr long kFrameLimit = 60L * 60 * 30;  // a run that never ends stops after 30 minutes

bool Printed(std::string_view message) {
    for (std::string_view prefix : {std::string_view(MissionEventLog::kPrefix), std::string_view(MenuDriver::kPrefix)})
        if (message.rfind(prefix, 0) == 0) return true;
    return false;
}

// The report's and the menu driver's lines go to stdout (the report's without their prefix) and
// errors to stderr; the rest of the log only to the --log file.
void RouteLog() {
    engine::SetConsoleLogging(false);
    engine::AddLogSink([](const engine::LogEntry& entry) {
        std::string_view prefix = MissionEventLog::kPrefix;
        if (Printed(entry.message)) {
            const size_t skip = entry.message.rfind(prefix, 0) == 0 ? prefix.size() : 0;
            std::printf("%s\n", entry.message.c_str() + skip);
            std::fflush(stdout);
        } else if (entry.level == engine::LogLevel::Error) {
            std::fprintf(stderr, "%s\n", entry.message.c_str());
        }
    });
}

void Prepare(Options& options) {
    RouteLog();
    if (!options.fixedDt) options.fixedDt = kFrameTime;
    if (!options.frames) options.frames = kFrameLimit;
}

struct Players {
    engine::Ref<MissionEventLog> report;
    engine::Ref<MenuDriver> menus;  // none when a single level is played
};

// The players and the report live on one object that outlasts scene changes.
Players Start(bool throughMenus) {
    engine::GameObject* player = engine::GameObject::Create("Autoplay");
    engine::DontDestroyOnLoad(player);
    player->AddComponent<Autopilot>();
    Players players;
    players.report = player->AddComponent<MissionEventLog>();
    if (throughMenus) {
        players.menus = player->AddComponent<MenuDriver>();
        players.menus->road = MenuRoad::FirstSession();
    } else {
        players.report->quitWhenOver = true;
    }
    return players;
}

int ExitCode(const Players& players, bool throughMenus) {
    if (throughMenus) {
        if (players.menus && players.menus->finished) return 0;
        std::fprintf(stderr, "parkway: the menu road was not finished\n");
        return 1;
    }
    if (players.report && players.report->outcome == MissionEventLog::Outcome::Won) return 0;
    std::fprintf(stderr, "parkway: the autoplayed level was not won\n");
    return 1;
}

}  // namespace autoplay

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "parkway: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options->help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (!options->logFile.empty() && !engine::SetLogFile(options->logFile))
        engine::LogError("Could not open the log file " + options->logFile);
    if (options->autoplay) autoplay::Prepare(*options);
    if (!UseResources(*options) || !CheckLevelAndCar(*options)) return 2;

    engine::DataFolderLock dataFolderLock;
    if (!LockDataFolder(*options, dataFolderLock)) return 1;
    OpenStoredSettings();
    StoreLevelAndCar(*options);
    app::ReportStoreWritesIfAsked();
    engine::DesktopOpener::Install();
    kits::AnalyticsSdk::SetLogFile(engine::Application::persistentDataPath() / "analytics.jsonl");
    engine::World world;
    engine::PlatformRequest request;
    request.headless = options->headless;
    request.pictures = !options->screenshot.empty();
    const engine::PlatformKind platform = engine::Platform::Start(world, request);
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    kits::RegisterKitTypes(types);
    RegisterGameTypes(types);
    engine::ManualClock* manual = nullptr;
    if (options->fixedDt) {
        auto clock = std::make_unique<engine::ManualClock>();
        manual = clock.get();
        world.SetClock(std::move(clock));
    }
    // The fuel timer runs for the whole run; made now, it pays the credit for the time the game
    // was closed once, before any screen reads the tank.
    OilAdder::GetSington();
    bool loading = options->scene.empty() ? engine::SceneManager::LoadScene(0)
                                          : engine::SceneManager::LoadScene(options->scene);
    if (!loading) {
        engine::LogError("No build scene to start with");
        return 1;
    }
    const bool throughMenus = options->scene.empty();
    autoplay::Players players;
    if (options->autoplay) players = autoplay::Start(throughMenus);
    RunFrames(world, *options, manual, platform == engine::PlatformKind::Window);
    engine::Log("Parkway stopped after " + std::to_string(engine::Time::frameCount) + " frames");
    if (!options->screenshot.empty() && !SaveScreenshot(options->screenshot)) return 1;
    return options->autoplay ? autoplay::ExitCode(players, throughMenus) : 0;
}
