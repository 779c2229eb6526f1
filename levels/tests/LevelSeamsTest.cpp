// The default answers the level rule gets from the rest of the game.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/KitTypes.h"
#include "levels/rule/LevelSeams.h"
#include "ui/UiFrameworkTypes.h"
#include "ui/anim/UIParticlesManage.h"
#include "ui/anim/UiAnimation.h"

using namespace engine;

namespace {

TEST(LevelSeamsTest, TheCupCelebrationIsTheScenesCongratulationBurstWhenThereIsOne) {
    TestWorld tw;
    RegisterEngineTypes(TypeRegistry::Global());
    kits::RegisterKitTypes(TypeRegistry::Global());
    RegisterUiFrameworkTypes(TypeRegistry::Global());
    // The seams in use are shared by the whole program, so this puts the default back whatever was
    // set before.
    LevelSeams::Use(nullptr);
    GameObject* winPanel = GameObject::Create("WinPanel");

    // No holder in the scene: nothing happens.
    LevelSeams::Current().PlayCelebration(Vector3(1, 2, 0), winPanel->transform());
    // The call has to return quietly and leave the panel without children.
    EXPECT_EQ(winPanel->transform()->childCount(), 0);

    GameObject* burst = GameObject::Create("Congratulation");
    burst->SetActive(false);
    burst->AddComponent<RectTransform>();
    burst->AddComponent<Image>();
    auto* frames = burst->AddComponent<UiAnimation>();
    frames->lSprites = {std::make_shared<Sprite>()};
    GameObject* holder = GameObject::Create("UIParticles");
    // The holder is what the default looks for: its `congratulationParticle` names the animation
    // to play, here one that sits on an inactive object.
    holder->AddComponent<UIParticlesManage>()->congratulationParticle = frames;
    // Gives the new holder a frame in the world before the celebration is asked for.
    tw.Step();
    LevelSeams::Current().PlayCelebration(Vector3(1, 2, 0), winPanel->transform());
    // Must stop the test on failure, since the next line reads child 0. The burst hangs under the
    // panel that was passed in, at the position given.
    ASSERT_EQ(winPanel->transform()->childCount(), 1);
    EXPECT_EQ(winPanel->transform()->GetChild(0)->position(), Vector3(1, 2, 0));
}

}  // namespace
