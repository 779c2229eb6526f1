#pragma once
// Frame time as game code reads it. The World writes these at the start of every frame (and the
// fixed-step values around each FixedUpdate pass).
#include <memory>

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;          // scaled, clamped by maximumDeltaTime
    static inline float unscaledDeltaTime = 0.0f;
    static inline float time = 0.0f;               // game time since start (scaled)
    static inline float unscaledTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedUnscaledDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float timeScale = 1.0f;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;
    static double realtimeSinceStartup();

    static void Reset();  // back to start-up values (a new World does this)
};

// Source of the frame clock: real for play, manual for tests and --fixed-dt.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double Now() = 0;  // seconds since an arbitrary start
};

class RealClock final : public FrameClock {
public:
    double Now() override;
};

// Time moves only when told to; tests and --fixed-dt advance it before each frame.
class ManualClock final : public FrameClock {
public:
    void Advance(double seconds) { now_ += seconds; }
    double Now() override { return now_; }

private:
    double now_ = 0.0;
};

}  // namespace engine
