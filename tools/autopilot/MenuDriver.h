#pragma once
// A scripted player for the menus. It walks a road of steps; each step taps one button (or the
// device's back key) in one scene the way a finger would: a touch down and up at the button's
// place on screen, delivered by the event system like any other touch. It taps only once the
// button has settled: its scene is up, no scene change is fading, the button is active and
// interactable, its rect has stood still for a moment and nothing covers its centre. A step is
// done once its tap landed and its condition holds; a tap that changed nothing yet is repeated,
// and a step that never gets done ends the run with an error naming it. Nothing in the game
// depends on it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

class MenuDriver : public engine::Script {
public:
    static constexpr const char* kPrefix = "Menu driver: ";  // starts each of its log lines

    struct Step {
        std::string name;             // for the log
        std::string scene;            // the scene the tap happens in
        std::string button;           // the button's object path; empty: the back key
        std::function<bool()> until;  // done once this holds; empty: once the tap landed
        float timeout = 60.0f;        // seconds (unscaled) before the step counts as stuck
    };

    std::vector<Step> road;
    float settleTime = 0.3f;  // seconds a button's rect stands still before it is tapped
    float retapAfter = 1.5f;  // seconds after a tap that changed nothing before the next one
    bool quitWhenStuck = true;

    // Read-outs.
    size_t stepIndex = 0;
    bool finished = false;  // every step done
    bool stuck = false;     // a step timed out
    int taps = 0;

    const Step* current() const { return stepIndex < road.size() ? &road[stepIndex] : nullptr; }

    // Where a finger would touch the button now: the centre of its rect on screen, when the button
    // is active, interactable, of some size and the top thing there. Null object: false.
    static bool TapPoint(engine::GameObject* object, engine::Vector2& point, engine::Rect& screenRect);
    // A UI rect's place on screen.
    static engine::Rect ScreenRect(const engine::RectTransform& rect);
    // A touch at the point would go to the object (or a part of it): nothing covers it there.
    static bool OnTop(engine::GameObject* object, engine::Vector2 point);
    // A scene is up and no change is fading in or out over it.
    static bool SceneSettled(const std::string& scene);

    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<MenuDriver>& t);

private:
    void Advance();
    void Fail(const std::string& why);
    void Watch(engine::Button* button);
    void Unwatch();
    bool Settled(engine::GameObject* target, engine::Vector2& point);

    float stepStartedAt_ = -1;
    float lastTapAt_ = -1;
    bool landed_ = false;
    engine::Rect lastRect_;
    float stillSince_ = -1;
    engine::Ref<engine::Button> watched_;
    int listener_ = 0;
};
