// Career level 1 with its HUD at 1280x720, drawn headless by the OpenGL renderer on Mesa's
// software rasteriser (EGL): wall time per frame, against the same frame with the data-only
// backend (the simulation alone) in the same program, so the difference is what drawing costs.
// A third run hides the HUD's canvases, splitting the drawing into the 3D views and the UI.
// Counters: fps, draw calls of the 3D views and of the UI. Budget: 60 frames per second or more.
// Each frame ends with a one-pixel read, so the rasteriser's queued work is inside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/records/GameDataExtensions.h"
#include "game/RegisterGameTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/app/Screen.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/EglHeadlessContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLayout.h"
#include "kits/KitTypes.h"
#include "kits/gamedata/GDEDataManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The level running with its HUD showing: past the start-up hold and the opening fade.
std::unique_ptr<engine::TestWorld> StartLevel(bool drawn, engine::GlRenderBackend*& gl, std::string& why) {
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    kits::RegisterKitTypes(types);
    RegisterGameTypes(types);
    kits::GDEDataManager::Clear();
    GameDataExtensions::initDataFlag = true;
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    engine::TextLayout::Install();
    auto tw = std::make_unique<engine::TestWorld>();
    gl = nullptr;
    if (drawn) {
        auto context = engine::EglHeadlessContext::Create(why);
        if (!context) return nullptr;
        auto backend = engine::GlRenderBackend::Create(std::move(context), why);
        if (!backend) return nullptr;
        gl = backend.get();
        engine::RenderSystem::Current()->SetBackend(std::move(backend));
    }
    engine::Prefs::SetInt("UserData_nowlevel", 1);
    tw->Step(1, 11.0);
    engine::SceneManager::LoadScene("ingame");
    tw->Step(240, kFrame);
    return tw;
}

void Frames(benchmark::State& state, bool drawn, bool hud = true) {
    engine::GlRenderBackend* gl = nullptr;
    std::string why;
    std::unique_ptr<engine::TestWorld> tw = StartLevel(drawn, gl, why);
    if (!tw) {
        state.SkipWithError(("no headless OpenGL: " + why).c_str());
        return;
    }
    if (!hud)
        for (engine::Canvas* canvas : tw->world().FindObjectsOfType<engine::Canvas>()) canvas->SetEnabled(false);
    std::vector<engine::Color32> pixel;
    if (gl) gl->ReadScreen(0, 0, 1, 1, pixel);  // the warm-up frames' drawing finishes outside the timing
    long frames = 0;
    for (auto _ : state) {
        tw->Step(1, kFrame);
        if (gl) gl->ReadScreen(0, 0, 1, 1, pixel);
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    if (gl) {
        state.counters["scene_draw_calls"] = gl->sceneDrawCalls();
        state.counters["ui_draw_calls"] = gl->uiDrawCalls();
    }
    tw.reset();
}

void LevelWithHudDrawn(benchmark::State& state) { Frames(state, true); }
void LevelDrawnWithoutHud(benchmark::State& state) { Frames(state, true, false); }
void LevelSimulatedOnly(benchmark::State& state) { Frames(state, false); }

BENCHMARK(LevelWithHudDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LevelDrawnWithoutHud)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LevelSimulatedOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
