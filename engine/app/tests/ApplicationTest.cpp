#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

TEST(Application, DeviceIdentifierIsMadeOnceAndKept) {
    TestWorld tw;
    std::string first = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
}

TEST(Application, DataPathFollowsTheOverride) {
    Application::SetPersistentDataPath("/tmp/parkway-test-data");
    EXPECT_EQ(Application::persistentDataPath(), std::filesystem::path("/tmp/parkway-test-data"));
    Application::SetPersistentDataPath({});
    EXPECT_FALSE(Application::persistentDataPath().empty());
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
