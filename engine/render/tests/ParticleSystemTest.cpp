/*
 * Runs particle systems in simulated time and checks how many particles live and which play state
 * is reported. The fixture supplies one looping system whose rate and lifetime make the expected
 * counts easy to work out, and each test advances the world in small fixed steps. Counts from
 * continuous emission are compared with a tolerance of one particle.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // The world member is built before this body runs, and the types are registered before a
    // component is added.
    ParticleSystemTest() {
        RegisterRenderTypes(TypeRegistry::Global());
        rain = GameObject::Create("Rain")->AddComponent<ParticleSystem>();
        rain->main.startLifetime = 1.0f;
        rain->emission.rateOverTime = 20.0f;
    }
    void Seconds(double s) { tw.StepSeconds(s, 0.02); }
    TestWorld tw;
    ParticleSystem* rain = nullptr;
};

TEST_F(ParticleSystemTest, CountsSettleAtRateTimesLifetime) {
    EXPECT_TRUE(rain->isPlaying());  // plays on awake
    Seconds(0.5);
    // 20 per second for 0.5 s gives 10, with none old enough to die; later births and deaths
    // balance at 20 * 1 = 20.
    EXPECT_NEAR(rain->particleCount(), 10, 1);
    Seconds(2.0);
    EXPECT_NEAR(rain->particleCount(), 20, 1);
    rain->main.maxParticles = 5;
    rain->Clear();
    Seconds(1.0);
    EXPECT_EQ(rain->particleCount(), 5);
}

TEST_F(ParticleSystemTest, StopPauseAndAOneShotCycle) {
    Seconds(1.0);
    rain->Stop();
    EXPECT_FALSE(rain->isPlaying());
    EXPECT_FALSE(rain->isStopped());  // the living particles still run out
    // 1.1 s outlasts the 1 s lifetime, so the last particle emitted before the stop is gone.
    Seconds(1.1);
    EXPECT_EQ(rain->particleCount(), 0);
    EXPECT_TRUE(rain->isStopped());

    rain->Play();
    Seconds(0.5);
    rain->Pause();
    const int frozen = rain->particleCount();
    Seconds(3.0);
    EXPECT_EQ(rain->particleCount(), frozen);
    EXPECT_TRUE(rain->isPaused());
    rain->Play();  // resumes rather than restarts
    EXPECT_TRUE(rain->isEmitting());

    // A one-shot burst: emits once, plays until its last particle dies, then stops by itself.
    ParticleSystem* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->main.loop = false;
    sparks->main.duration = 0.5f;
    sparks->main.startLifetime = 0.3f;
    sparks->emission.rateOverTime = 0.0f;
    sparks->emission.bursts = {{0.0f, 12}};
    // The fields were set after the component was added, so the system is stopped and emptied to
    // begin a new cycle in which the burst at time 0 fires.
    sparks->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    sparks->Play();
    Seconds(0.1);
    EXPECT_EQ(sparks->particleCount(), 12);
    // 0.4 s in total is past the 0.3 s lifetime but short of the 0.5 s duration; the next 0.2 s
    // passes that too.
    Seconds(0.3);
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_TRUE(sparks->isPlaying());  // the cycle has not run out yet
    Seconds(0.2);
    EXPECT_TRUE(sparks->isStopped());
}

TEST_F(ParticleSystemTest, GameTimeFreezesItUnlessItRunsOnRealTime) {
    Time::timeScale = 0.0f;
    Seconds(0.5);
    EXPECT_EQ(rain->particleCount(), 0);
    rain->main.useUnscaledTime = true;
    Seconds(0.5);
    EXPECT_NEAR(rain->particleCount(), 10, 1);
    // The time scale is static state, so it goes back to normal before the test ends.
    Time::timeScale = 1.0f;
}

TEST_F(ParticleSystemTest, ChildrenFollowPlayAndStopAndDeactivationClears) {
    ParticleSystem* child = GameObject::Create("Drops")->AddComponent<ParticleSystem>();
    child->transform()->SetParent(rain->transform());
    rain->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    rain->Play();
    EXPECT_TRUE(child->isPlaying());
    Seconds(0.5);
    rain->gameObject()->SetActive(false);
    EXPECT_EQ(child->particleCount(), 0);
}

}  // namespace
