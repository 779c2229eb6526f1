/*
 * Checks the application's facts and the desktop link opener against real environment variables,
 * files and child processes. SavedEnvironment restores the variables a test changes. FakeOpener
 * writes a script named xdg-open into its own folder, which the link test puts at the front of
 * PATH, so DesktopOpener starts the script and the test judges the links from the lines it wrote.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/DesktopOpener.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

// The second call can match only by reading the stored value, since a new identifier would be 32
// fresh random digits.
TEST(Application, DeviceIdentifierIsMadeOnceAndKept) {
    TestWorld tw;
    std::string first = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
}

// Sets or unsets environment variables for one test and puts them back after it, however it ends.
class SavedEnvironment {
public:
    // The values are read here, so the object must be built before the test changes a variable.
    // They are copied because setenv may invalidate the pointer getenv returned.
    explicit SavedEnvironment(std::vector<std::string> names) {
        for (auto& name : names) {
            const char* value = std::getenv(name.c_str());
            saved_.emplace_back(std::move(name), value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~SavedEnvironment() {
        for (const auto& [name, value] : saved_) Put(name, value);
    }
    // No value unsets the variable, which is a different case from setting it to an empty string.
    static void Put(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Application, DataPathFollowsTheOverrideThenXdgThenHome) {
    SavedEnvironment environment({"XDG_DATA_HOME", "HOME"});
    struct Case {
        const char* name;
        std::optional<std::string> xdg, home;
        std::filesystem::path expected;
    };
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME first", "/xdg/data", "/home/p", "/xdg/data/parkway"},
        {"empty XDG_DATA_HOME is unset", "", "/home/p", "/home/p/.local/share/parkway"},
        {"HOME without XDG_DATA_HOME", std::nullopt, "/home/p", "/home/p/.local/share/parkway"},
        {"neither", std::nullopt, std::nullopt, std::filesystem::temp_directory_path() / "parkway"},
    };
    // A non-empty override would hide the environment from every case below.
    Application::SetPersistentDataPath({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedEnvironment::Put("XDG_DATA_HOME", c.xdg);
        SavedEnvironment::Put("HOME", c.home);
        EXPECT_EQ(Application::persistentDataPath(), c.expected);
    }
    Application::SetPersistentDataPath("/tmp/parkway-test-data");
    EXPECT_EQ(Application::persistentDataPath(), std::filesystem::path("/tmp/parkway-test-data"));
    // The override is static, so leaving it set would reach later tests in the same process.
    Application::SetPersistentDataPath({});
}

TEST(Application, QuitStopsTheWorldAfterTellingScripts) {
    TestWorld tw;
    struct QuitWatcher : Script {
        bool told = false;
        void OnApplicationQuit() override { told = true; }
    };
    auto* w = GameObject::Create("w")->AddComponent<QuitWatcher>();
    Application::Quit();
    // Read straight after Quit, with no frame run in between: the scripts are told inside the
    // call.
    EXPECT_TRUE(w->told);
    EXPECT_TRUE(Application::quitRequested());
}

namespace {

// A stand-in for the desktop's opener: it writes down how many arguments it got and each one.
struct FakeOpener {
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("parkway-opener-" + std::to_string(::getpid()));
    FakeOpener() {
        std::filesystem::create_directories(dir);
        std::ofstream script(dir / "xdg-open");
        // Each start appends the argument count and then every argument on its own line, so one
        // link adds two lines: "1" and the link.
        script << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } >> \"" << (dir / "calls").string()
               << "\"\n";
        // Closed before use: this writes out the buffered text, and Linux refuses to execute a
        // file still open for writing.
        script.close();
        std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    }
    ~FakeOpener() { std::filesystem::remove_all(dir); }
    // The lines written so far, once `lines` of them are there (or after a few seconds).
    std::vector<std::string> Calls(size_t lines) const {
        std::vector<std::string> out;
        // 500 rounds of 10 ms wait about five seconds at most. With `lines` at 0 the first read is
        // enough and nothing is waited for.
        for (int wait = 0; wait < 500; ++wait) {
            out.clear();
            std::ifstream in(dir / "calls");
            for (std::string line; std::getline(in, line);) out.push_back(line);
            if (out.size() >= lines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return out;
    }
};

}  // namespace

TEST(Application, OpenedLinksReachTheDesktopOpenerAsOneArgumentOnlyWithADisplay) {
    SavedEnvironment environment({"PATH", "DISPLAY", "WAYLAND_DISPLAY"});
    FakeOpener opener;
    setenv("PATH", (opener.dir.string() + ":" + std::getenv("PATH")).c_str(), 1);
    // HasDisplay only looks for a non-empty value, so no display needs to run under this name.
    setenv("DISPLAY", ":99", 1);
    unsetenv("WAYLAND_DISPLAY");
    TestWorld tw;
    DesktopOpener::Install();
    Application::ClearOpenedURLs();

    // Shell syntax in a link stays text: the opener is started without a shell.
    const std::string tricky = "https://store.example/apps?id=a;touch${IFS}" + (opener.dir / "pwned").string() +
                               "&b=$(touch%20x)`id`";
    Application::OpenURL(tricky);
    // A count of 1 shows that the semicolon, `$` and backquotes did not split the link or get
    // expanded.
    EXPECT_EQ(opener.Calls(2), (std::vector<std::string>{"1", tricky}));
    EXPECT_FALSE(std::filesystem::exists(opener.dir / "pwned"));

    // The first two have other schemes, the third holds a space, the fourth does not begin with
    // its scheme and the last has nothing after it.
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "https://a b", "-https://x", "https://"})
        EXPECT_FALSE(DesktopOpener::Open(refused)) << refused;
    Application::OpenURL("market://details?id=com.parkway.game");
    // Two lines from the first link and two from this one; the refused links added none.
    EXPECT_EQ(opener.Calls(4).size(), 4u);

    unsetenv("DISPLAY");
    Application::OpenURL("https://store.example/later");
    EXPECT_EQ(Application::openedURLs().back(), "https://store.example/later") << "recorded without a display";
    // The link's form is accepted, so false here comes from the missing display.
    EXPECT_FALSE(DesktopOpener::Open("https://store.example/later"));
    // The handler is static too; cleared, it no longer starts an opener for links opened by later
    // tests.
    Application::SetURLHandler(nullptr);
    // Calls(0) does not wait, so this pause gives an opener started by mistake time to write its
    // lines.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(opener.Calls(0).size(), 4u) << "refused links and links without a display started nothing";
}
