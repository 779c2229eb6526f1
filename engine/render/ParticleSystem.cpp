/*
 * Keeps each particle as nothing but a death time on a running clock, sorted soonest first, so
 * ageing needs no per-particle work and expiry pops from the front. Advance scales frame time and
 * Step spends it: expiry first, then the start delay, then slices of the emission cycle that
 * EmitOver turns into births. The playback calls change flags or the list for this system and,
 * when asked, its children.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
// A cycle shorter than this is taken as this long, so a zero duration cannot stall the loop.
constexpr float kShortestCycle = 0.0001f;
}  // namespace

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    std::vector<ParticleSystem*> all = gameObject()->GetComponentsInChildren<ParticleSystem>();
    // Adds this system when the child search did not return it, without handling it twice when it
    // did.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    for (ParticleSystem* system : all) f(*system);
}

// Leaves clock_ and particles_ alone: survivors of an earlier run hold death times on that clock
// and would live too long if it went back to zero.
void ParticleSystem::Restart() {
    playing_ = true;
    paused_ = false;
    emitting_ = true;
    delayLeft_ = std::max(main.startDelay, 0.0f);
    cycleTime_ = 0.0f;
    owed_ = 0.0f;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // A paused system just loses the flag and goes on from its cycle time. One that was
        // stopped counts as not playing even with particles left, so it starts a new run while the
        // old ones live out theirs.
        if (s.paused_)
            s.paused_ = false;
        else if (!s.playing_)
            s.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        s.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // A system with nothing to freeze must stay unpaused, or the next Play would only lift the
        // flag instead of starting it.
        if (s.IsAlive()) s.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    Birth(count);
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [seconds, restart](ParticleSystem& s) {
        if (restart) {
            s.particles_.clear();
            s.Restart();
        } else if (!s.IsAlive()) {
            s.Restart();
        }
        // Step returns at once while paused, so the flag is lifted for the run and set after it.
        // The seconds are not scaled by simulationSpeed; that happens in Advance.
        s.paused_ = false;
        s.Step(std::max(seconds, 0.0f));
        s.paused_ = true;
    });
}

void ParticleSystem::GetLiveParticles(std::vector<LiveParticle>& out) const {
    out.clear();
    const double lifetime = std::max(main.startLifetime, 0.0f);
    unsigned rank = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        // Particles born together share a death time; their rank among those tells them apart
        // and holds while they live (they die together too).
        rank = i > 0 && particles_[i] == particles_[i - 1] ? rank + 1 : 0;
        // Works back from the death time with the current startLifetime: at clock 12, a death at
        // 15 and a lifetime of 5 give a birth at 10 and an age of 2.
        const double born = particles_[i] - lifetime;
        std::uint64_t bits = static_cast<std::uint64_t>(particles_[i] * 1000003.0) * 0x9E3779B97F4A7C15ull + rank * 0xBF58476D1CE4E5B9ull;
        bits ^= bits >> 31;
        out.push_back({static_cast<float>(clock_ - born), static_cast<unsigned>(bits ^ (bits >> 32))});
    }
}

void ParticleSystem::Birth(int count) {
    const int room = std::max(main.maxParticles, 0) - particleCount();
    // With the list full, or maxParticles lowered below the living count, room is zero or negative
    // and the loop adds nothing.
    count = std::min(count, room);
    const double death = clock_ + std::max(main.startLifetime, 0.0f);
    // The sorted insert matters when startLifetime was shortened, since a new particle may then
    // die before older ones.
    for (int i = 0; i < count; ++i)
        particles_.insert(std::upper_bound(particles_.begin(), particles_.end(), death), death);
}

void ParticleSystem::EmitOver(float from, float to) {
    if (!emission.enabled) return;
    // At 10 per second, a step of 0.25 s adds 2.5 to an empty owed_: two particles are due and 0.5
    // carries over to the next step.
    owed_ += std::max(emission.rateOverTime, 0.0f) * (to - from);
    const int due = static_cast<int>(std::floor(owed_));
    owed_ -= static_cast<float>(due);
    int bursts = 0;
    // The range includes its start but not its end, so a burst on the edge between two steps fires
    // once: one at 0.5 belongs to 0.5 to 0.75, not to 0.25 to 0.5.
    for (const ParticleBurst& burst : emission.bursts)
        if (burst.time >= from && burst.time < to) bursts += std::max(burst.count, 0);
    Birth(due + bursts);
}

void ParticleSystem::Advance(float frameSeconds) {
    Step(frameSeconds * std::max(main.simulationSpeed, 0.0f));
}

void ParticleSystem::Step(float seconds) {
    if (paused_ || seconds <= 0.0f || !IsAlive()) return;
    // Expiry runs before births, and births take the clock at the end of the step, so even a
    // particle with zero lifetime stays until a later step.
    clock_ += seconds;
    while (!particles_.empty() && particles_.front() <= clock_) particles_.pop_front();
    float left = seconds;
    if (playing_ && emitting_ && delayLeft_ > 0.0f) {
        const float waited = std::min(delayLeft_, left);
        delayLeft_ -= waited;
        left -= waited;
    }
    const float duration = std::max(main.duration, kShortestCycle);
    // One long frame can cross several cycles. With a looping duration of 1 and cycleTime_ at
    // 0.75, half a second is spent as 0.25 up to the end and 0.25 in the next cycle.
    while (playing_ && emitting_ && left > 0.0f) {
        const float step = std::min(left, duration - cycleTime_);
        EmitOver(cycleTime_, cycleTime_ + step);
        cycleTime_ += step;
        left -= step;
        if (cycleTime_ >= duration) {
            if (main.loop) {
                cycleTime_ = 0.0f;
            } else {
                cycleTime_ = duration;
                emitting_ = false;
            }
        }
    }
    // A finished cycle keeps the system playing until its last particle dies.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Register(*this);
    // Only this system starts here, since each child decides by its own playOnAwake when it is
    // enabled.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(*this);
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystemMainModule::Describe(TypeBuilder<ParticleSystemMainModule>& t) {
    t.Field("duration", &ParticleSystemMainModule::duration);
    t.Field("loop", &ParticleSystemMainModule::loop);
    t.Field("startDelay", &ParticleSystemMainModule::startDelay);
    t.Field("startLifetime", &ParticleSystemMainModule::startLifetime);
    t.Field("startSpeed", &ParticleSystemMainModule::startSpeed);
    t.Field("startSize", &ParticleSystemMainModule::startSize);
    t.Field("startColor", &ParticleSystemMainModule::startColor);
    t.Field("gravityModifier", &ParticleSystemMainModule::gravityModifier);
    t.Field("simulationSpeed", &ParticleSystemMainModule::simulationSpeed);
    t.Field("useUnscaledTime", &ParticleSystemMainModule::useUnscaledTime);
    t.Field("playOnAwake", &ParticleSystemMainModule::playOnAwake);
    t.Field("maxParticles", &ParticleSystemMainModule::maxParticles);
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& t) {
    t.Field("time", &ParticleBurst::time);
    t.Field("count", &ParticleBurst::count);
}

void ParticleSystemEmissionModule::Describe(TypeBuilder<ParticleSystemEmissionModule>& t) {
    t.Field("enabled", &ParticleSystemEmissionModule::enabled);
    t.Field("rateOverTime", &ParticleSystemEmissionModule::rateOverTime);
    t.Field("bursts", &ParticleSystemEmissionModule::bursts);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Base<Component>();
    t.Field("main", &ParticleSystem::main);
    t.Field("emission", &ParticleSystem::emission);
    // Member pointers carry no default arguments, so the wrappers supply them; calls made through
    // these names therefore include the children.
    t.Method("Play", &ParticleSystem::PlayMethod);
    t.Method("Stop", &ParticleSystem::StopMethod);
    t.Method("Pause", &ParticleSystem::PauseMethod);
    t.Method("Clear", &ParticleSystem::ClearMethod);
}

}  // namespace engine
