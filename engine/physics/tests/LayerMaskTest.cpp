/*
 * Checks how layer names map to the numbers 0 to 31, how names combine into a bit mask, and how a
 * mask is read from JSON. The name table is static, so a name set in one test would reach the next
 * if the fixture did not reset it after each one.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::LayerMask;

class LayerMaskTest : public ::testing::Test {
protected:
    // Without this reset, "Convoy" could still be layer 31 when another test expects -1 for it.
    void TearDown() override { LayerMask::ResetNames(); }
    engine::TestWorld tw;
};

TEST_F(LayerMaskTest, EngineLayersHaveTheirNamesAndOthersCanBeNamed) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::NameToLayer("Convoy"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(32), "");

    EXPECT_TRUE(LayerMask::SetLayerName(31, "Convoy"));
    EXPECT_EQ(LayerMask::NameToLayer("Convoy"), 31);
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
}

TEST_F(LayerMaskTest, GetMaskCombinesNamedLayersAndSkipsUnknownOnes) {
    LayerMask::SetLayerName(31, "Convoy");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Convoy"}), 1u | (1u << 31));
    EXPECT_EQ(LayerMask::GetMask({"Water", "Nope"}), 1u << 4);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "Nope"));
    EXPECT_TRUE(LayerMask(1u << 31).Contains(31));
    // C++ leaves a shift of 1u by 32 undefined, so 32 needs an answer of its own.
    EXPECT_FALSE(LayerMask(1u << 31).Contains(32));
}

TEST_F(LayerMaskTest, ReadsFromNumbersNamesAndListsOfNames) {
    LayerMask::SetLayerName(9, "Terrain");
    engine::ReadContext ctx;
    struct Case {
        const char* json;
        bool ok;
        unsigned value;
    };
    for (Case c : {Case{"4294967295", true, ~0u}, Case{"\"Terrain\"", true, 1u << 9},
                   Case{"[\"Default\", \"Water\"]", true, 1u | (1u << 4)}, Case{"\"Nope\"", false, 7u},
                   Case{"true", false, 7u}}) {
        SCOPED_TRACE(c.json);
        // The mask starts at 7 so that the failing cases can show a refused read leaves the old
        // value in place.
        LayerMask mask(7u);
        EXPECT_EQ(engine::Codec<LayerMask>::Read(mask, engine::Json::parse(c.json), ctx), c.ok);
        EXPECT_EQ(mask.value, c.value);
    }
}

}  // namespace
