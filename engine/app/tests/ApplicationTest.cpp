#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

TEST(Application, DeviceIdentifierIsMadeOnceAndKept) {
    TestWorld tw;
    std::string first = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
}

// Sets or unsets environment variables for one test and puts them back after it, however it ends.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::vector<std::string> names) {
        for (auto& name : names) {
            const char* value = std::getenv(name.c_str());
            saved_.emplace_back(std::move(name), value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~SavedEnvironment() {
        for (const auto& [name, value] : saved_) Put(name, value);
    }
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
    Application::SetPersistentDataPath({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedEnvironment::Put("XDG_DATA_HOME", c.xdg);
        SavedEnvironment::Put("HOME", c.home);
        EXPECT_EQ(Application::persistentDataPath(), c.expected);
    }
    Application::SetPersistentDataPath("/tmp/parkway-test-data");
    EXPECT_EQ(Application::persistentDataPath(), std::filesystem::path("/tmp/parkway-test-data"));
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
    EXPECT_TRUE(w->told);
    EXPECT_TRUE(Application::quitRequested());
}
