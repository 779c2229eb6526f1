#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "levels/tests/LevelRuleFixture.h"
#include "levels/weather/SceneChange.h"

namespace ruletest {
namespace {

using SceneLook = LevelRuleTest;

// The shipped driving scene: the first map's levels are driven on snow, the others on the plain
// ground, and the level parts' own materials are the ones that change.
TEST_F(SceneLook, TheDrivingSceneDressesTheFirstMapInSnow) {
    for (const char* map : {"scene1", "scene2"}) {
        SCOPED_TRACE(map);
        const bool snowy = std::string(map) == "scene1";
        User()->nowScene = std::string(map);
        StartLevel();
        auto* look = engine::FindObjectOfType<SceneChange>();
        ASSERT_TRUE(look && look->snow);
        EXPECT_EQ(look->snow->activeSelf(), snowy);
        for (const char* surface : {"Asphalt", "Concrete", "Grass"}) {
            auto material = engine::Resources::Load<engine::Material>(std::string("Level/Parts/") + surface);
            ASSERT_TRUE(material && material->mainTexture()) << surface;
            EXPECT_EQ(material->mainTexture()->name, std::string(surface) + (snowy ? "Snow" : "")) << surface;
        }
        EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
    }
}

}  // namespace
}  // namespace ruletest
