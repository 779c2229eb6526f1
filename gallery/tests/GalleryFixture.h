#pragma once
// A test world whose data folder is a temp folder of its own, with the screenshot folder choice
// forgotten before and after, so every test picks its folder afresh.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "gallery/MobileScreenshotManager.h"

class GalleryFixture : public ::testing::Test {
protected:
    GalleryFixture() {
        engine::Application::SetPersistentDataPath(data.Path());
        MobileScreenshotManager::targetSaveFolderPath.clear();
    }
    ~GalleryFixture() override {
        MobileScreenshotManager::targetSaveFolderPath.clear();
        engine::Application::SetPersistentDataPath({});
        engine::Application::productName = "Parkway";
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
    }

    engine::TestWorld tw;
    engine::testing::TempFolder data{"gallery"};
};
