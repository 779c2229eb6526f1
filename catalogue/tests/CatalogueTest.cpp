// The generated catalogue against the tree it was generated from.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "catalogue/Catalogue.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace {

// Entry paths carry no file extension, as "Bus/car1" shows, so Resolve is handed the candidate
// endings along with the path.
const std::vector<std::string> kAssetExtensions = {".json", ".png", ".jpg", ".jpeg", ".wav", ".ogg", ".txt", ".bytes", ".shader", ".glsl"};

}  // namespace

// Walks the whole catalogue once, checking three rules per entry: the path resolves to an asset,
// no path occurs twice, and the name is the last part of the path.
TEST(Catalogue, EveryResourceEntryResolvesAndPathsNeverRepeat) {
    const auto& all = ResourceCatalog::GetContentsRecursive();
    // An empty or truncated catalogue would let the loop below pass without checking much, so a
    // size of 100 or less stops the test here.
    ASSERT_GT(all.size(), 100u);
    std::set<std::string> paths;
    for (const kits::ResourceEntry* e : all) {
        EXPECT_TRUE(engine::Resources::Resolve(e->path(), kAssetExtensions)) << e->path();
        // insert reports false in second when the path is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(paths.insert(e->path()).second) << "two entries for " << e->path();
        // For "Bus/car1" the slash is at 3 and the name must be "car1"; a path without a slash is
        // its own name.
        const auto slash = e->path().rfind('/');
        EXPECT_EQ(e->name(), slash == std::string::npos ? e->path() : e->path().substr(slash + 1));
    }
}

TEST(Catalogue, FolderClassesAndTypedQueries) {
    EXPECT_STREQ(ResourceCatalog::_tsInternal, "parkway-catalogue 1");
    EXPECT_EQ(ResourceCatalog::Bus::car1().path(), "Bus/car1");
    EXPECT_EQ(ResourceCatalog::Bus::car1().kind(), kits::AssetKind::ObjectTemplate);
    EXPECT_EQ(ResourceCatalog::Level::Level1().path(), "Level/Level1");
    EXPECT_EQ(ResourceCatalog::gde_data().kind(), kits::AssetKind::Text);
    EXPECT_EQ(ResourceCatalog::WidgetDatabase().kind(), kits::AssetKind::WidgetDatabase);

    // The recursive list is built once and then the same list; its own entries come first.
    const auto& once = ResourceCatalog::Bus::GetContentsRecursive();
    // Comparing addresses, not contents, proves that the second call returns the same list object.
    EXPECT_EQ(&once, &ResourceCatalog::Bus::GetContentsRecursive());
    const auto& own = ResourceCatalog::Bus::GetContents();
    // This must stop the test on failure: the three-iterator std::equal below reads own.size()
    // elements from once and would run past its end if once were shorter.
    ASSERT_GE(once.size(), own.size());
    EXPECT_TRUE(std::equal(own.begin(), own.end(), once.begin()));

    // Typed queries match the kind exactly and build a new list each call.
    auto templates = ResourceCatalog::Bus::GetContents(kits::AssetKind::ObjectTemplate);
    // Without this check an empty result would pass the loop below unnoticed.
    EXPECT_FALSE(templates.empty());
    for (auto* e : templates) EXPECT_EQ(e->kind(), kits::AssetKind::ObjectTemplate);
    EXPECT_TRUE(ResourceCatalog::Bus::GetContents(kits::AssetKind::Shader).empty());
}

TEST(Catalogue, AnEntryLoadsAndReleasesItsAsset) {
    kits::ResourceEntry& text = ResourceCatalog::gde_data();
    // Holds as long as nothing earlier in the same process has loaded this entry, so a new test
    // that loads it must release it again.
    EXPECT_FALSE(text.isLoaded());
    EXPECT_TRUE(text.Load<engine::TextAsset>());
    EXPECT_TRUE(text.isLoaded());
    // The release goes through the catalogue rather than the entry, so this also shows that
    // UnloadAll reaches an entry at the top level.
    ResourceCatalog::UnloadAll();
    EXPECT_FALSE(text.isLoaded());
}

TEST(Catalogue, ScenesAreTheBuildListInOrder) {
    std::ifstream in(engine::Resources::Root() / "Scenes" / "build.json");
    const auto build = nlohmann::json::parse(in).at("scenes");
    // Equal sizes are required before the loop, which indexes both lists with the same i.
    ASSERT_EQ(SceneCatalog::All().size(), build.size());
    for (std::size_t i = 0; i < build.size(); ++i) {
        EXPECT_EQ(SceneCatalog::All()[i].name, build[i].get<std::string>());
        EXPECT_EQ(SceneCatalog::All()[i].buildIndex, static_cast<int>(i));
    }
    EXPECT_EQ(SceneCatalog::ingame().buildIndex, 3);
}

TEST(Catalogue, TagsLayersMasksSortingLayersAndAxes) {
    EXPECT_STREQ(TagCatalog::Car_Collider, "Car Collider");
    EXPECT_EQ(TagCatalog::All().size(), 16u);
    // Position and index part from "Water" on.
    EXPECT_EQ(LayerCatalog::All()[3].name, "Water");
    EXPECT_EQ(LayerCatalog::Water().index, 4);
    // The mask is 1 shifted left by the index, 1 << 4 = 16; using the position 3 would give 8.
    EXPECT_EQ(LayerCatalog::Water().mask(), 16);
    EXPECT_EQ(LayerCatalog::Shodow().index, 11);
    // 262144 is 1 << 18, so this constant is a mask with one bit set and not a layer index.
    EXPECT_EQ(LayerMaskCatalog::NpcCar, 262144);
    // 2147483647 has bits 0 to 30 set; bit 31, the sign bit of an int, is not part of it.
    EXPECT_EQ(LayerMaskCatalog::All, 2147483647);
    EXPECT_EQ(LayerMaskCatalog::None, 0);
    EXPECT_EQ(SortingLayerCatalog::New_Layer().id, 637762035);
    EXPECT_EQ(InputAxisCatalog::Mouse_ScrollWheel().name, "Mouse ScrollWheel");
    EXPECT_EQ(InputAxisCatalog::TY().name, "TY");
}
