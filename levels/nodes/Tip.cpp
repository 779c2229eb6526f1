/*
 * Freezes time on waking, arms itself after a real-time wait and then lets the next tap destroy it
 * and set the scale back to 1. Taps made before readOver is set are dropped, not remembered.
 */
#include "levels/nodes/Tip.h"

#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

bool Tip::TapBeganThisFrame() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

// The coroutine writes through a reference after its wait, so the flag's owner must outlive it.
// The wait is in real time because both users set the time scale to 0.
engine::Routine Tip::SetAfterReadTime(bool& flag) {
    co_await engine::WaitForSecondsRealtime(kReadSeconds);
    flag = true;
}

void Tip::Awake() {
    TimeManager::SetScale(0);
    StartCoroutine(SetAfterReadTime(readOver));
}

void Tip::Update() {
    if (!readOver || !TapBeganThisFrame()) return;
    readOver = false;
    engine::Destroy(gameObject());
    TimeManager::SetScale(1);
}

void Tip::Describe(engine::TypeBuilder<Tip>& t) {
    t.Base<engine::Script>();
    t.Field("readOver", &Tip::readOver);
}
