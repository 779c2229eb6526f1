// UI event cost: 500 graphics on two canvases, the pointer moving every frame and pressing or
// releasing (a click every two frames), reporting the median frame cost besides the mean; and the
// hit tests of 5,000 graphics, with the pointer resting and with it moving. Goals: a resting
// pointer costs about nothing, a moving one at most 30 us a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"

namespace {

using namespace engine;

RectTransform* Box(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    GameObject* g = GameObject::Create(name);
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

Canvas* MakeCanvas(const std::string& name, int order) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<RectTransform>();
    auto* c = g->AddComponent<Canvas>();
    c->sortingOrder = order;
    return c;
}

void BM_PointerOverFiveHundredGraphics(benchmark::State& state) {
    SetConsoleLogging(false);
    RegisterUiTypes(TypeRegistry::Global());
    TestWorld tw;
    ScriptedInput& input = ScriptedInput::Install(tw.world());
    int clicks = 0;

    // Back canvas: 125 buttons in a 25 x 5 grid, each a panel with an icon: 250 graphics.
    Canvas* menu = MakeCanvas("menu", 0);
    std::vector<Vector2> targets;
    for (int i = 0; i < 125; ++i) {
        float x = 10.0f + (i % 25) * 50.0f, y = 10.0f + (i / 25) * 70.0f;
        RectTransform* panel = Box("button" + std::to_string(i), menu->transform(), x, y, 45, 65);
        panel->gameObject()->AddComponent<Image>();
        panel->gameObject()->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
        Box("icon", panel, 5, 20, 35, 35)->gameObject()->AddComponent<Image>()->raycastTarget = (i % 2 == 0);
        targets.push_back({x + 20, y + 30});
    }
    // Front canvas: 250 overlay graphics over the upper half of the screen, most of them
    // decoration that lets the pointer through.
    Canvas* hud = MakeCanvas("hud", 1);
    for (int i = 0; i < 250; ++i) {
        float x = (i % 25) * 51.0f, y = 360.0f + (i / 25) * 36.0f;
        Box("hud" + std::to_string(i), hud->transform(), x, y, 50, 35)->gameObject()->AddComponent<Image>()->raycastTarget =
            (i % 5 == 0);
    }
    tw.Step();

    std::vector<double> frameMicros;
    frameMicros.reserve(1 << 16);
    size_t frame = 0;
    for (auto _ : state) {
        Vector2 p = targets[(frame / 2) % targets.size()] + Vector2(static_cast<float>(frame % 2), 0.0f);
        input.SetMousePosition(p);
        if (frame % 2 == 0)
            input.PressMouse();
        else
            input.ReleaseMouse();
        auto start = std::chrono::steady_clock::now();
        tw.Step();
        auto end = std::chrono::steady_clock::now();
        frameMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++frame;
    }
    if (!frameMicros.empty()) {
        auto mid = frameMicros.begin() + frameMicros.size() / 2;
        std::nth_element(frameMicros.begin(), mid, frameMicros.end());
        state.counters["median_frame_us"] = *mid;
    }
    state.counters["clicks"] = clicks;
    if (clicks == 0 && frame > 4) state.SkipWithError("no click reached a button");
}
BENCHMARK(BM_PointerOverFiveHundredGraphics)->Unit(benchmark::kMicrosecond);

double MedianOf(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// 5,000 ray-cast targets in a 100 x 50 grid over the screen. Frames of three kinds take turns in
// one world: pointer events off, the pointer resting, the pointer moving (no button). The event
// system's cost is a kind's median frame less the median frame with events off.
void BM_HitTestsFiveThousandGraphics(benchmark::State& state) {
    SetConsoleLogging(false);
    RegisterUiTypes(TypeRegistry::Global());
    TestWorld tw;
    ScriptedInput& input = ScriptedInput::Install(tw.world());
    Canvas* canvas = MakeCanvas("grid", 0);
    for (int i = 0; i < 5000; ++i)
        Box("cell" + std::to_string(i), canvas->transform(), (i % 100) * 12.0f, (i / 100) * 14.0f, 11, 13)
            ->gameObject()
            ->AddComponent<Image>();
    EventSystem& events = tw.world().GetSystem<EventSystem>();
    input.SetMousePosition({600, 300});
    tw.Step(3);

    std::vector<double> off, resting, moving;
    float x = 600;
    auto time = [&](std::vector<double>& into) {
        auto start = std::chrono::steady_clock::now();
        tw.Step();
        into.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    };
    for (auto _ : state) {
        events.enabled = false;
        time(off);
        events.enabled = true;
        tw.Step();  // the pointer is met again once
        time(resting);
        x = x > 1100 ? 100 : x + 7;
        input.SetMousePosition({x, 300});
        time(moving);
    }
    double base = MedianOf(off);
    state.counters["events_off_frame_us"] = base;
    state.counters["resting_us"] = MedianOf(resting) - base;
    state.counters["moving_us"] = MedianOf(moving) - base;
}
BENCHMARK(BM_HitTestsFiveThousandGraphics)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
