#pragma once
// A scene for the panel stack tests: the fixture panel table (ui/tests/fixtures/panels), a canvas
// tagged "Parent" and the stack. Frames are 1/16 s so tween timings land on frame boundaries.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "kits/KitTypes.h"
#include "kits/tween/Tweens.h"
#include "ui/UiFrameworkTypes.h"
#include "ui/panels/WidgetManager.h"

namespace paneltest {

using Norvik::Widget::Widget;
using Norvik::Widget::WidgetManager;
using Norvik::Widget::WidgetName;

inline std::filesystem::path FixtureRoot(const char* folder = "panels") {
    return std::filesystem::path(PARKWAY_RESOURCES_DIR).parent_path() / "ui" / "tests" / "fixtures" / folder;
}

// The main fixture table: TopBar a plain panel without tween, ShopPanel tweened, SettingPanel
// tweened and pooled, DailyPanel a pooled dialog, LevelSelectPanel a dialog that is not pooled.
constexpr WidgetName kNoRow = static_cast<WidgetName>(11);

// The faults table ("panel-faults"): a tabbed panel whose tabs are ids without rows, a plain
// pooled panel, a template without a panel and a row whose template is missing.
constexpr WidgetName kTabbed = WidgetName::ModesSelectPanel;
constexpr WidgetName kTabA = WidgetName::TopBar;
constexpr WidgetName kTabB = WidgetName::ShopPanel;
constexpr WidgetName kNotTabbed = WidgetName::SettingPanel;
constexpr WidgetName kNoWidget = WidgetName::DailyPanel;
constexpr WidgetName kMissingTemplate = WidgetName::LevelSelectPanel;

class PanelTest : public ::testing::Test {
protected:
    explicit PanelTest(std::filesystem::path root = FixtureRoot()) : tw(root) {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterUiFrameworkTypes(engine::TypeRegistry::Global());
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->tag = "Parent";
        stack = engine::GameObject::Create("WidgetManager")->AddComponent<WidgetManager>();
    }

    Widget* Push(WidgetName id, bool lastActive = false, bool lastInteractive = false) {
        return stack->Push(id, true, lastActive, lastInteractive, false, true);
    }
    static bool Interactable(Widget* panel) {
        return panel->GetComponent<engine::CanvasGroup>()->interactable;
    }
    static float Scale(Widget* panel) { return panel->transform()->localScale().x; }
    void Run(double seconds) { tw.StepSeconds(seconds, kFrame); }
    static constexpr double kFrame = 1.0 / 16.0;
    static constexpr double kTweenTime = 0.5;  // show and hide time of the fixture panels

    engine::TestWorld tw;
    engine::GameObject* canvas = nullptr;
    WidgetManager* stack = nullptr;
};

class PanelFaultsTest : public PanelTest {
protected:
    PanelFaultsTest() : PanelTest(FixtureRoot("panel-faults")) {}
};

}  // namespace paneltest
