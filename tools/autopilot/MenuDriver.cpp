/*
 * Plays the road one step at a time from Update: wait for the scene to settle, find the button,
 * wait until its rect stands still, tap, then wait for the click and the step's condition. A tap
 * is only handed to the scripted input; that it landed comes back later through a click listener,
 * which sets landed_. The step, tap and stillness clocks read unscaled time, so a paused game does
 * not stop them, and -1 in one of them means it is not running. Advance clears this state between
 * steps, while finished or stuck ends the work of Update.
 */
#include "tools/autopilot/MenuDriver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/sceneflow/ChangeScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Button.h"

namespace {

constexpr float kStillTolerance = 0.5f;  // pixels a corner may drift and still count as standing
constexpr float kSmallest = 2.0f;        // pixels: a rect thinner than this is still opening

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return std::fabs(a.x - b.x) <= kStillTolerance && std::fabs(a.y - b.y) <= kStillTolerance &&
           std::fabs(a.width - b.width) <= kStillTolerance &&
           std::fabs(a.height - b.height) <= kStillTolerance;
}

// For the log, for example 'career' (Canvas/Menu/Career) in Cover.
std::string StepName(const MenuDriver::Step& step) {
    return "'" + step.name + "' (" + (step.button.empty() ? std::string("back key") : step.button) + " in " +
           step.scene + ")";
}

}  // namespace

bool MenuDriver::SceneSettled(const std::string& scene) {
    const std::string& active = engine::SceneManager::GetActiveScene().name;
    // A name containing "Loading" never counts as settled, even when a step asks for that very
    // scene.
    if (active != scene || active.find("Loading") != std::string::npos) return false;
    return engine::FindObjectsOfType<ChangeScene>().empty();
}

engine::Rect MenuDriver::ScreenRect(const engine::RectTransform& rect) {
    // Screen-space canvases use screen pixels as world units.
    const auto corners = rect.GetWorldCorners();
    // Starts from a real corner, not from zero, which would stretch the rect to the screen's
    // origin. Taking the least and greatest of all corners also holds for a turned or mirrored
    // rect.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return engine::Rect::MinMaxRect(minX, minY, maxX, maxY);
}

bool MenuDriver::OnTop(engine::GameObject* object, engine::Vector2 point) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!object || !events) return false;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(point, hits);
    // The touch goes to the first thing under it: the object itself or a part of it.
    if (hits.empty() || !hits.front().gameObject) return false;
    engine::GameObject* top = hits.front().gameObject.get();
    // A label or icon inside the button may take the hit. A parent of the button may not: it would
    // be drawn over it without being part of it.
    return top == object || top->transform()->IsChildOf(object->transform());
}

// Use point and screenRect only after true: both can already be filled in when a later check, such
// as OnTop, says no.
bool MenuDriver::TapPoint(engine::GameObject* object, engine::Vector2& point, engine::Rect& screenRect) {
    if (!object || !object->activeInHierarchy()) return false;
    auto* button = object->GetComponent<engine::Button>();
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!button || !rect || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    screenRect = ScreenRect(*rect);
    if (screenRect.width < kSmallest || screenRect.height < kSmallest) return false;
    point = screenRect.center();
    return OnTop(object, point);
}

// Needs a call each frame, since one frame in which the button cannot be tapped starts the wait
// again. With settleTime 0.3, a rect first seen at 10.0 s and unmoved since is settled from about
// 10.3 s.
bool MenuDriver::Settled(engine::GameObject* target, engine::Vector2& point) {
    engine::Rect rect;
    const float now = engine::Time::unscaledTime;
    if (!TapPoint(target, point, rect)) {
        stillSince_ = -1;
        return false;
    }
    // Panels slide and grow into place: wait until the rect stands still.
    if (stillSince_ < 0 || !SameRect(rect, lastRect_)) {
        // Kept from the moment the standing began, not from the last frame, so slow slides add up:
        // at 0.2 pixels a frame the third frame is 0.6 away, over the tolerance, and the wait
        // restarts.
        lastRect_ = rect;
        stillSince_ = now;
        return false;
    }
    return now - stillSince_ >= settleTime;
}

// Update calls this each frame with whatever button it found. The same button returns early, so
// one click listener stays on it; another button, or null, first takes the old listener off.
void MenuDriver::Watch(engine::Button* button) {
    if (watched_.get() == button) return;
    Unwatch();
    if (!button) return;
    watched_ = button;
    // The listener holds a Ref instead of a bare this, so a click that comes after the driver is
    // gone finds null and does nothing.
    engine::Ref<MenuDriver> self(this);
    // Only listens: whatever the button does is wired in its scene.
    listener_ = button->onClick.AddListener([self] {
        if (self) self->landed_ = true;
    });
}

void MenuDriver::Unwatch() {
    // The button may have been destroyed along with its scene, so the Ref is tested before the
    // listener is removed.
    if (watched_ && listener_) watched_->onClick.RemoveListener(listener_);
    watched_ = nullptr;
    listener_ = 0;
}

void MenuDriver::Advance() {
    // Logged before the index moves on, because StepName reads the step just done.
    engine::Log(std::string(kPrefix) + "done " + StepName(road[stepIndex]), this);
    Unwatch();
    ++stepIndex;
    // The next step's timeout starts at its own first Update, not here.
    stepStartedAt_ = -1;
    lastTapAt_ = -1;
    landed_ = false;
    stillSince_ = -1;
    if (stepIndex >= road.size()) {
        finished = true;
        engine::Log(std::string(kPrefix) + "the road is done", this);
    }
}

void MenuDriver::Fail(const std::string& why) {
    stuck = true;
    Unwatch();
    engine::LogError(std::string(kPrefix) + "stuck at " + StepName(road[stepIndex]) + ": " + why, this);
    if (quitWhenStuck) engine::World::Current().quitRequested = true;
}

void MenuDriver::Update() {
    if (finished || stuck) return;
    if (stepIndex >= road.size()) {
        finished = true;
        return;
    }
    const Step& step = road[stepIndex];
    const float now = engine::Time::unscaledTime;
    if (stepStartedAt_ < 0) stepStartedAt_ = now;

    // Asked before the scene check, because a step that changes the scene is done in the new one,
    // where its own scene no longer counts as settled. The condition alone is not enough: if it
    // already holds before the tap, the step still has to tap.
    if (landed_ && (!step.until || step.until())) {
        Advance();
        return;
    }
    if (now - stepStartedAt_ > step.timeout) {
        const std::string& active = engine::SceneManager::GetActiveScene().name;
        Fail(std::string(landed_ ? "the tap landed but changed nothing" : "never tapped") + " in " +
             std::to_string(static_cast<int>(step.timeout)) + " s; the screen is " + active);
        return;
    }
    if (!SceneSettled(step.scene)) {
        stillSince_ = -1;
        return;
    }
    // With retapAfter 1.5, a tap at 20.0 s keeps the next one back until 21.5 s. landed_ is not
    // cleared in between, so once a click has arrived only the condition is still awaited.
    if (lastTapAt_ >= 0 && now - lastTapAt_ < retapAfter) return;

    if (step.button.empty()) {
        engine::ScriptedInput::Install(engine::World::Current()).PressBack();
        landed_ = true;  // the key has no place to miss
        lastTapAt_ = now;
        ++taps;
        engine::Log(std::string(kPrefix) + "back key for '" + step.name + "'", this);
        return;
    }
    // Looked up afresh each frame, as the button may appear late or be replaced. Watch comes
    // before the tap so that the listener is in place when the click arrives.
    engine::GameObject* target = engine::GameObject::Find(step.button);
    Watch(target ? target->GetComponent<engine::Button>() : nullptr);
    engine::Vector2 point;
    if (!Settled(target, point)) return;
    engine::ScriptedInput::Install(engine::World::Current()).Tap(point);
    lastTapAt_ = now;
    // A repeated tap has to see the button stand still all over again.
    stillSince_ = -1;
    ++taps;
    engine::Log(std::string(kPrefix) + "tap " + step.button + " at (" +
                    std::to_string(static_cast<int>(point.x)) + ", " +
                    std::to_string(static_cast<int>(point.y)) + ")",
                this);
}

void MenuDriver::OnDestroy() {
    Unwatch();
}

void MenuDriver::Describe(engine::TypeBuilder<MenuDriver>& t) {
    t.Base<engine::Script>();
    t.Field("settleTime", &MenuDriver::settleTime);
    t.Field("retapAfter", &MenuDriver::retapAfter);
    t.Field("quitWhenStuck", &MenuDriver::quitWhenStuck);
}
