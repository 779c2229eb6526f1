/*
 * Gives each test a fresh manager and direct pointers to its card and view. The constructor
 * registers the types, clears the static instances and only then asks for the manager, from which
 * the other two pointers are taken. Shots and OneShot write real files into the screenshot folder,
 * so tests go through the same saving and listing code as the gallery.
 */
#pragma once
// The shipped gallery (manager, preview card and gallery view from the resource folder's
// template) over a data folder of its own, with helpers that fill the screenshot folder.
#include <cstdio>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/TimeManager.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/files/Files.h"
#include "engine/reflect/TypeRegistry.h"
#include "gallery/GalleryTypes.h"
#include "gallery/MobileScreenshotAutoShow.h"
#include "gallery/MobileScreenshotBrowerButton.h"
#include "gallery/MobileScreenshotManager.h"
#include "gallery/MobileScreenshotScrollView.h"
#include "gallery/TextureUtility.h"
#include "gallery/tests/GalleryFixture.h"
#include "kits/KitTypes.h"

class GalleryTemplateFixture : public GalleryFixture {
protected:
    GalleryTemplateFixture() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterCoreTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterGalleryTypes(engine::TypeRegistry::Global());
        MobileScreenshotManager::_instance = nullptr;
        MobileScreenshotBrowerButton::_instance = nullptr;
        MobileScreenshotBrowerButton::elementCount = 0;
        // Clearing the instance pointer above makes this call supply a new manager and not one
        // left from an earlier test. The view and card pointers are borrowed from it and must not
        // be deleted.
        manager = MobileScreenshotManager::Instance();
        view = manager->scrollViewCanvas.get();
        card = manager->screenshotAutoShow.get();
    }
    ~GalleryTemplateFixture() override {
        MobileScreenshotManager::_instance = nullptr;
        MobileScreenshotBrowerButton::_instance = nullptr;
        MobileScreenshotBrowerButton::elementCount = 0;
        TimeManager::SetScale(1);
    }

    // Spreads i over hours, minutes and seconds: 75 gives 10, 01 and 15, hence 20260101100115.png.
    // The zero padding makes name order match number order.
    static std::string ShotName(int i) {
        char name[32];
        std::snprintf(name, sizeof name, "20260101%02d%02d%02d.png", 10 + i / 3600, i / 60 % 60, i % 60);
        return name;
    }
    // Pictures 0..count-1, each a different colour; the listing puts the last one first.
    std::vector<std::string> Shots(int count) {
        // Red rises and blue falls by 1/64 per picture, so the colours stay distinct and within
        // range for counts up to 64.
        for (int i = 0; i < count; ++i) {
            auto picture =
                TextureUtility::CreateColorTexture(engine::Color(i / 64.0f, 0.5f, 1.0f - i / 64.0f), 8, 8);
            MobileScreenshotManager::TextureToFile(
                picture, MobileScreenshotManager::GetScreenshotFolder() + ShotName(i));
        }
        return MobileScreenshotManager::LoadScreenshotPaths();
    }
    std::shared_ptr<ScreenshotData> OneShot() {
        const std::vector<std::string> paths = Shots(1);
        // The record is built from the path alone, so it holds no texture or sprite until
        // something loads it. If the picture was not saved, at(0) throws.
        auto record = std::make_shared<ScreenshotData>(paths.at(0));
        return record;
    }

    MobileScreenshotManager* manager = nullptr;
    MobileScreenshotScrollView* view = nullptr;
    MobileScreenshotAutoShow* card = nullptr;
};
