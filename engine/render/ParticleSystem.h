#pragma once
// Rain, snow, smoke and sparks. The system keeps the count a real one would have, and the ages a
// renderer draws camera-facing quads from: particles are born at the emission rate (plus bursts) while it
// plays and die after their lifetime, so isPlaying, isEmitting and particleCount behave as on
// screen. Simulated once per frame on game time (or real time with useUnscaledTime).
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

struct ParticleSystemMainModule {
    float duration = 5.0f;  // length of one emission cycle, seconds
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;

    static void Describe(TypeBuilder<ParticleSystemMainModule>& t);
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 30;

    static void Describe(TypeBuilder<ParticleBurst>& t);
};

struct ParticleSystemEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;

    static void Describe(TypeBuilder<ParticleSystemEmissionModule>& t);
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
public:
    ParticleSystemMainModule main;
    ParticleSystemEmissionModule emission;

    // Starts (or resumes when paused). Playing an already playing system changes nothing.
    void Play(bool withChildren = true);
    // No more births; with StopEmitting the living particles run out their lifetimes.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every living particle; playing goes on.
    void Clear(bool withChildren = true);
    // Births `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);
    // Runs `seconds` of simulation at once (from the start when restart) and leaves it paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    // Not playing and no particle left.
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return cycleTime_; }  // seconds into the current cycle

    // A living particle as a renderer needs it: how long it has lived, and a number that stays
    // the same for it all its life (to pick its direction).
    struct LiveParticle {
        float age;
        unsigned seed;
    };
    void GetLiveParticles(std::vector<LiveParticle>& out) const;

    // Moves the simulation on by frame time (times simulationSpeed); the render system calls it.
    void Advance(float frameSeconds);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<ParticleSystem>& t);

private:
    friend class RenderSystem;
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void PlayMethod() { Play(); }
    void StopMethod() { Stop(); }
    void PauseMethod() { Pause(); }
    void ClearMethod() { Clear(); }
    void Restart();
    void Step(float seconds);
    void Birth(int count);
    void EmitOver(float from, float to);  // cycle times, from < to <= duration

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float delayLeft_ = 0.0f;
    float cycleTime_ = 0.0f;
    float owed_ = 0.0f;  // fraction of a particle the rate has built up
    double clock_ = 0.0;
    std::deque<double> particles_;  // death times on clock_, soonest first
    int systemSlot_ = -1;
};

}  // namespace engine
