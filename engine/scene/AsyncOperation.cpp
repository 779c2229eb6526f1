/*
 * Completes an operation once and calls its listeners; one added afterwards is called at once and
 * gets id 0.
 */
#include "engine/scene/AsyncOperation.h"

namespace engine {

int AsyncOperation::AddCompletedListener(std::function<void(AsyncOperation&)> fn) {
    if (done_) {
        ListenerList<AsyncOperation&> once;
        once.Add(std::move(fn));
        once.Call(*this);  // logged, not thrown, like any other listener
        return 0;
    }
    return completed_.Add(std::move(fn));
}

void AsyncOperation::Complete() {
    if (done_) return;
    // Set before the call, so listeners find the operation finished.
    progress_ = 1.0f;
    done_ = true;
    completed_.Call(*this);
    completed_.Clear();
}

}  // namespace engine
