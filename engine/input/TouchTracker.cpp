/*
 * Compares the fingers reported now with those tracked since the last update and emits touches
 * with phases. Update handles the tracked fingers first, then the new ones, and finally keeps only
 * those still down, so an Ended or Canceled touch is not repeated in the next frame.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

// A finger still held after this begins again at the next Update.
void TouchTracker::Clear() {
    tracked_.clear();
    canceled_.clear();
    touches_.clear();
}

void TouchTracker::Update(const std::vector<DeviceFinger>& fingers, double now) {
    touches_.clear();
    auto reported = [&](int id) -> const DeviceFinger* {
        for (const DeviceFinger& f : fingers)
            if (f.fingerId == id) return &f;
        return nullptr;
    };

    // A canceled finger stays ignored until the backend stops reporting it.
    std::erase_if(canceled_, [&](int id) { return reported(id) == nullptr; });

    // Fingers already down, in touch order: moved, stationary, lifted or canceled.
    std::vector<Tracked> stillDown;
    for (Tracked& t : tracked_) {
        Touch touch;
        touch.fingerId = t.fingerId;
        touch.tapCount = t.tapCount;
        const DeviceFinger* f = reported(t.fingerId);
        if (!f || f->canceled) {
            // A lifted finger has no reported position, so its last one is used and its delta is
            // 0.
            touch.position = f ? f->position : t.position;
            touch.deltaPosition = touch.position - t.position;
            touch.deltaTime = static_cast<float>(now - t.lastChange);
            touch.phase = f ? TouchPhase::Canceled : TouchPhase::Ended;
            if (f) {
                // Keeps the finger from beginning again if the backend goes on reporting it
                // without the flag.
                canceled_.insert(t.fingerId);
            } else {
                // Only a lift is recorded here; a canceled touch leaves the last tap as it was.
                lastTapEnd_ = now;
                lastTapPosition_ = t.position;
                lastTapCount_ = t.tapCount;
            }
            touches_.push_back(touch);
            continue;
        }
        touch.position = f->position;
        touch.deltaPosition = f->position - t.position;
        if (touch.deltaPosition.x != 0.0f || touch.deltaPosition.y != 0.0f) {
            touch.phase = TouchPhase::Moved;
            touch.deltaTime = static_cast<float>(now - t.lastChange);
            t.lastChange = now;
            t.position = f->position;
        } else {
            touch.phase = TouchPhase::Stationary;
            // lastChange is left alone, so the time grows while the finger rests: unmoved since
            // 2.0, it reads 0.5 at 2.5.
            touch.deltaTime = static_cast<float>(now - t.lastChange);
        }
        touches_.push_back(touch);
        stillDown.push_back(t);
    }

    // New fingers begin.
    for (const DeviceFinger& f : fingers) {
        if (f.canceled || canceled_.count(f.fingerId)) continue;
        // tracked_ is still the old list here, so fingers handled above are not begun twice.
        bool known = std::any_of(tracked_.begin(), tracked_.end(),
                                 [&](const Tracked& t) { return t.fingerId == f.fingerId; });
        if (known) continue;
        int tapCount = 1;
        // After a first tap lifted at 10.0, a touch at 10.3 and 30 pixels away gets tapCount 2,
        // while one at 10.6 starts again at 1.
        if (now - lastTapEnd_ <= kMultiTapSeconds && (f.position - lastTapPosition_).magnitude() <= kMultiTapPixels)
            tapCount = lastTapCount_ + 1;
        Touch touch;
        touch.fingerId = f.fingerId;
        touch.position = f.position;
        touch.tapCount = tapCount;
        touch.phase = TouchPhase::Began;
        touches_.push_back(touch);
        stillDown.push_back({f.fingerId, f.position, now, tapCount});
    }
    tracked_ = std::move(stillDown);
}

}  // namespace engine
