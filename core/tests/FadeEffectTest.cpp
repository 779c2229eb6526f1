/*
 * Checks the full-screen fade: it darkens, calls a named method or loads a scene at full black,
 * holds, fades back and then removes itself. There is one fade at a time, reachable through
 * FadeEffect::single, and a request made while it runs is dropped. The receiver script records how
 * often it was called and how dark the screen was then. Times are measured in simulated frames and
 * checked to within a few of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/sceneflow/FadeEffect.h"
#include "core/TimeManager.h"
#include "core/tests/SceneFlowTestSupport.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"

using namespace engine;
using sceneflowtest::SceneFlowTest;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class FadeReceiver : public Script {
public:
    int calls = 0;
    // No real alpha is negative, so -1 means the method has not run with a fade present.
    float alphaAtCall = -1.0f;
    void FadeChange() {
        ++calls;
        if (FadeEffect* fade = FadeEffect::single()) alphaAtCall = fade->fader->color.a;
    }
    static void Describe(TypeBuilder<FadeReceiver>& t) {
        t.Base<Script>();
        // The fade is given the method's name as text, so the method must be registered to be
        // found.
        t.Method("FadeChange", &FadeReceiver::FadeChange);
    }
};

class FadeEffectTest : public SceneFlowTest {
protected:
    FadeEffectTest() { TypeRegistry::Global().Register<FadeReceiver>("FadeReceiver"); }
    static FadeReceiver* Receiver(const char* name) { return GameObject::Create(name)->AddComponent<FadeReceiver>(); }
};

TEST_F(FadeEffectTest, CallsItsTargetAtFullBlackHoldsFadesBackAndEndsOnRealTime) {
    // The game is paused, so a fade that followed scaled time would never progress here.
    TimeManager::SetScale(0.0f);
    tw.Step();
    FadeReceiver* camera = Receiver("camera");
    FadeReceiver* other = Receiver("other");
    FadeEffect::DoFade(0.5f, camera->gameObject(), "FadeChange", 0.2f);
    Ref<FadeEffect> fade(FadeEffect::single());
    ASSERT_TRUE(fade);
    FadeEffect::DoFade(0.5f, other->gameObject(), "FadeChange", 0.2f);  // one fade at a time
    EXPECT_EQ(FadeEffect::single(), fade.get());

    tw.StepSeconds(0.25);
    EXPECT_NEAR(fade->fader->color.a, 0.5f, 0.05f);
    EXPECT_EQ(camera->calls, 0);

    double blackAt = 0.25 + StepUntil([&] { return camera->calls > 0; });
    EXPECT_NEAR(blackAt, 0.5, 2 * kFrame);
    EXPECT_FLOAT_EQ(camera->alphaAtCall, 1.0f);

    // 0.15 s is still inside the 0.2 s hold, so the screen must remain fully black.
    tw.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(fade->fader->color.a, 1.0f);  // held
    double endedAfter = StepUntil([&] { return !fade; });
    // Counted from full black, the fade lasts 0.2 s of hold plus 0.5 s back, 0.7 s in all.
    EXPECT_NEAR(0.15 + endedAfter, 0.7, 3 * kFrame);
    EXPECT_EQ(FadeEffect::single(), nullptr);
    EXPECT_EQ(camera->calls, 1);
    EXPECT_EQ(other->calls, 0);
}

TEST_F(FadeEffectTest, ATargetGoneBeforeFullBlackGetsNoCallAndTheFadeStillEnds) {
    FadeReceiver* camera = Receiver("camera");
    FadeEffect::DoFade(0.3f, camera->gameObject(), "FadeChange", 0.1f);
    Ref<FadeEffect> fade(FadeEffect::single());
    // The target is gone well before black at 0.3 s. The fade must notice that, skip the call
    // without an error and still finish, or the next fade could not start.
    Destroy(camera->gameObject());
    EXPECT_GT(StepUntil([&] { return !fade; }), 0.0);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);

    FadeReceiver* next = Receiver("next");
    FadeEffect::DoFade(0.3f, next->gameObject(), "FadeChange", 0.1f);
    EXPECT_GT(StepUntil([&] { return next->calls == 1; }), 0.0);
}

TEST_F(FadeEffectTest, SceneChangingFadesLoadAtFullBlackAndRememberWhereTheyCameFrom) {
    SceneManager::LoadScene("Cover");
    tw.Step();
    FadeEffect::DoChangeScene("Garage", 0.5f, 0.2f);
    Ref<FadeEffect> fade(FadeEffect::single());
    ASSERT_TRUE(fade);
    EXPECT_EQ(FadeEffect::LastSceneName, "Cover");
    double loadedAt = StepUntil([] { return ActiveScene() == "Garage"; });
    EXPECT_NEAR(loadedAt, 0.5, 2 * kFrame);
    EXPECT_TRUE(fade);  // it fades back in the new scene
    // From the load on, 0.2 s of hold and 0.5 s of fading back remain, about 0.7 s; the bound
    // leaves some frames to spare.
    EXPECT_GT(StepUntil([&] { return !fade; }), 0.6);

    // Goes back to Cover, the name remembered so far, and at once remembers Garage, the scene
    // being left.
    FadeEffect::BackLastScene(0.2f, 0.0f);
    EXPECT_EQ(FadeEffect::LastSceneName, "Garage");
    EXPECT_GT(StepUntil([] { return ActiveScene() == "Cover"; }), 0.0);
}

}  // namespace
