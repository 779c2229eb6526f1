/*
 * Sets up one garage test: types and shipped data are registered while the fixture is built, and
 * ad readiness is answered from a flag that the test flips. Enter loads the scene and keeps a
 * pointer to its garage, which Shown, ShowCar and TapItem then use without a check, so a test
 * calls Enter before them. ItemCell finds the cell that TapItem clicks, while Dialog and Key turn
 * something absent into an empty string that can be compared.
 */
#pragma once
// The shipped garage scene over a fresh store: the shipped game data and templates, a rewarded
// video whose readiness the test decides, and finders for the garage's parts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/Main.h"
#include "core/records/Car.h"
#include "core/records/UserData.h"
#include "core/sceneflow/Loading.h"
#include "core/tests/GameDataTestSupport.h"
#include "economy/garage/Garage.h"
#include "economy/garage/lists/CarItemsView.h"
#include "economy/rewards/RewardVideo.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/graphics/Text.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "kits/listview/ListView.h"
#include "services/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace garagetest {

class GarageTest : public ::testing::Test {
public:
    GarageTest() {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        kits::RegisterKitTypes(types);
        RegisterGameTypes(types);
        UseShippedData();
        Loading::loadName.clear();
        // The lambda holds this fixture's address and reads adReady at each query, so a test can
        // change the flag midway. The destructor has to replace it, or it would outlive the
        // fixture.
        RewardVideo::UseReadiness([this] { return adReady; });
    }
    ~GarageTest() override { RewardVideo::UseReadiness(nullptr); }

    ozm::Garage* Enter() {
        engine::SceneManager::LoadScene("Garage");
        tw.Step(2);
        garage = ozm::Garage::single.get();
        EXPECT_NE(garage, nullptr);
        return garage;
    }
    std::shared_ptr<UserData> User() { return Main::Sington()->GetUserData(); }
    std::shared_ptr<Car> Shown() { return garage->GetNowCar(); }
    void ShowCar(int i) { garage->BuyCarDragEnd(i); }

    // The visible cell of an item list that shows the item, nearest the list's centre.
    CarItemsView* ItemCell(kits::ListView* list, const std::string& key) {
        CarItemsView* best = nullptr;
        const int centre = list->CenterCellIndex();
        for (kits::ListViewCell* c : list->ActiveCells()) {
            auto* cell = engine::ComponentCast<CarItemsView>(c);
            // One key can sit in several cells, so the smallest distance wins: with the centre at
            // 7, index 6 beats index 10. On a tie the earlier cell stays; null means no active
            // cell shows the key.
            if (cell && cell->data && cell->data->Key() == key &&
                (!best || std::abs(cell->dataIndex - centre) < std::abs(best->dataIndex - centre)))
                best = cell;
        }
        return best;
    }
    // A tap on the item's cell, and the centring that follows.
    void TapItem(bool paint, const std::string& key) {
        kits::ListView* list = paint ? garage->paintScroller.get() : garage->wheelScroller.get();
        CarItemsView* cell = ItemCell(list, key);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(cell, nullptr) << key;
        cell->OnClick_Jump();
        tw.StepSeconds(0.3);
    }

    static std::string Dialog() {
        InfoWindowsCtrl* dialog = InfoWindowsCtrl::sington.get();
        // A dialog already marked for destruction counts as closed, even while its object still
        // exists.
        return dialog && dialog->info && !dialog->IsPendingDestroy() ? dialog->info->text : "";
    }
    static std::string Key(const std::shared_ptr<Item>& item) { return item ? item->Key() : ""; }

    engine::TestWorld tw;
    ozm::Garage* garage = nullptr;
    bool adReady = false;
};

}  // namespace garagetest
