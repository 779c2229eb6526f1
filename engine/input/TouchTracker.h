#pragma once
// Turns the fingers a backend reports each frame into touches with phases: a new finger Began,
// a finger that moved Moved, one that stayed Stationary, a finger that left Ended (at its last
// position) and one the system took away Canceled. Ended and Canceled touches are reported for
// one frame. Quick taps near the same spot count up tapCount.
#include <set>
#include <vector>

#include "engine/input/DeviceState.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchTracker {
public:
    // A tap counts as a repeat when it starts this soon and this close to where the last ended.
    static constexpr double kMultiTapSeconds = 0.5;
    static constexpr float kMultiTapPixels = 40.0f;

    // `now` is real time in seconds.
    void Update(const std::vector<DeviceFinger>& fingers, double now);
    const std::vector<Touch>& touches() const { return touches_; }
    void Clear();

private:
    struct Tracked {
        int fingerId;
        Vector2 position;
        double lastChange;
        int tapCount;
    };
    std::vector<Tracked> tracked_;  // fingers down, in the order they touched
    std::set<int> canceled_;         // reported Canceled; ignored until the backend drops them
    std::vector<Touch> touches_;
    Vector2 lastTapPosition_;
    double lastTapEnd_ = -1e9;
    int lastTapCount_ = 0;
};

}  // namespace engine
