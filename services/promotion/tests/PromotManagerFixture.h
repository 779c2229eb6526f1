#pragma once
// A promotion manager talking to the loopback promotion server, with its cache in a folder of
// the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/cache/PromotCache.h"
#include "services/promotion/tests/FakePromotServer.h"

namespace promot_test {

class PromotManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("parkway-promot-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        cacheDir_ = root_ / "cachePromot";
        PromotSystem::PromotCache::UseFolders(cacheDir_, root_ / "self");
        engine::Application::SetInstalledApps({});
    }
    void TearDown() override {
        engine::Application::SetInstalledApps({});
        PromotSystem::PromotCache::ForgetFolders();
        std::filesystem::remove_all(root_);
    }

    // Makes the manager (not yet started: its first frame asks for the flag).
    PromotSystem::PromotSystemManagers& Manager() {
        if (!manager_) manager_ = PromotSystem::PromotSystemManagers::Instance();
        return *manager_;
    }
    // Starts it and waits until the conversation reached the first inactive page.
    PromotSystem::PromotSystemManagers& Started() {
        auto& m = Manager();
        // The first inactive page has come back once the page number moved on (or ended).
        EXPECT_TRUE(StepUntil(world_, [&] { return m.unPromotGamesCurrentPage != 1; }));
        return m;
    }
    void SetGames(nlohmann::json inner, nlohmann::json ext = nlohmann::json::array()) {
        std::lock_guard lock(server_.mutex);
        server_.innerGames = std::move(inner);
        server_.extGames = std::move(ext);
    }
    void Override(const std::string& path, std::function<Reply(const std::string&)> reply) {
        std::lock_guard lock(server_.mutex);
        server_.overrides[path] = std::move(reply);
    }

    engine::TestWorld world_;
    FakePromotServer server_;
    std::filesystem::path root_;
    std::filesystem::path cacheDir_;
    PromotSystem::PromotSystemManagers* manager_ = nullptr;
};

}  // namespace promot_test
