#pragma once
// A scene load or unload that finishes over later frames. Loads rise to 0.9 while the scene is
// read and hold there until allowSceneActivation is set; activation happens at a frame's end.
#include <functional>

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

    // While false a load stops at 0.9 and keeps the operations queued behind it waiting.
    bool allowSceneActivation = true;
    // Among operations not started yet, the highest priority goes first.
    int priority = 0;

    // Called once when the operation is done; at once if it already is.
    int AddCompletedListener(std::function<void(AsyncOperation&)> fn);
    void RemoveCompletedListener(int id) { completed_.Remove(id); }

    // Driven by the scene system.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    ListenerList<AsyncOperation&> completed_;
};

}  // namespace engine
