// The paged icon grid: how many icons and page backgrounds, where they sit, which page holds a level.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "levels/selection/LevelListMaker.h"

namespace {

class LevelListMakerTest : public ::testing::Test {
protected:
    // Each call makes its own content parent and templates and points `icon` and `background` at
    // the newest ones, so one test can build several makers without mixing their children.
    LevelListMaker* MakeMaker() {
        engine::GameObject* content = engine::GameObject::Create("Content");
        content->AddComponent<engine::RectTransform>();
        icon = engine::GameObject::Create("Icon");
        icon->AddComponent<engine::RectTransform>();
        icon->transform()->SetParent(content->transform(), false);
        background = engine::GameObject::Create("PageBg");
        background->AddComponent<engine::RectTransform>();
        background->transform()->SetParent(content->transform(), false);
        auto* maker = engine::GameObject::Create("Maker")->AddComponent<LevelListMaker>();
        maker->copyLevel = icon;
        maker->pagebg = background;
        maker->positionOffset = {3, 4};
        return maker;
    }
    // Counts by the "PageBg_" prefix, which the template's own name "PageBg" lacks. It reaches the
    // parent through the icon template, so call it before the world steps and the templates are
    // gone.
    int Backgrounds() const {
        int count = 0;
        for (engine::Transform* child : icon->transform()->parent()->children())
            if (child->gameObject()->name.rfind("PageBg_", 0) == 0) ++count;
        return count;
    }
    static engine::Vector3 At(const engine::Ref<engine::GameObject>& g) {
        // The cast is unchecked; it relies on the icons having a RectTransform, as the template
        // does.
        return static_cast<engine::RectTransform*>(g->transform())->anchoredPosition3D();
    }

    engine::TestWorld tw;
    engine::GameObject* icon = nullptr;
    engine::GameObject* background = nullptr;
};

TEST_F(LevelListMakerTest, IconsAndPageBackgroundsByCount) {
    struct Case {
        int number;
        size_t icons;
        int backgrounds;
    };
    // A count of 0 still yields one icon, and a single icon gets no page background. With ten
    // icons to a page, 10 fill one page and 11 need two.
    for (const Case& c : std::vector<Case>{{0, 1, 0}, {1, 1, 0}, {10, 10, 1}, {11, 11, 2}}) {
        SCOPED_TRACE(c.number);
        LevelListMaker* maker = MakeMaker();
        EXPECT_EQ(maker->MakeList(c.number).size(), c.icons);
        EXPECT_EQ(Backgrounds(), c.backgrounds);
        EXPECT_EQ(maker->list[0]->name, "Icon_0");
        tw.Step();
        EXPECT_FALSE(maker->copyLevel);  // the templates are gone
        EXPECT_FALSE(maker->pagebg);
    }
}

TEST_F(LevelListMakerTest, TheEleventhIconOpensTheSecondPage) {
    LevelListMaker* maker = MakeMaker();
    const auto& icons = maker->MakeList(11);
    EXPECT_EQ(At(icons[0]), (engine::Vector3{3, 4, 0}));
    // Index 6 is 1 * 5 + 1 in rows of five, so it sits one step of 10 along each axis, plus the
    // offset (3, 4).
    EXPECT_EQ(At(icons[6]), (engine::Vector3{10 + 3, 10 + 4, 0}));  // second row, second column
    // Index 10 is the first place on the second page: the grid starts over, moved 1280 along x.
    EXPECT_EQ(At(icons[10]), (engine::Vector3{1280 + 3, 4, 0}));
    // Levels count from 1 and pages from 0, so level 10 is the last on page 0.
    EXPECT_EQ(maker->GetLevelPage(10), 0);
    EXPECT_EQ(maker->GetLevelPage(11), 1);
    // Built once: a second call hands back the same icons.
    EXPECT_EQ(&maker->MakeList(30), &icons);
    // `icons` refers to the maker's own list, so a rebuild for 30 would show up here.
    EXPECT_EQ(icons.size(), 11u);
}

TEST_F(LevelListMakerTest, AGridBelowOneIconAPageCountsAsOne) {
    LevelListMaker* maker = MakeMaker();
    maker->tileX = 0;
    maker->tileY = -2;
    EXPECT_EQ(maker->GetPageCountPer(), 1);
    EXPECT_EQ(maker->GetLevelPage(3), 2);
    const auto& icons = maker->MakeList(3);
    // With one icon a page, the third icon lies two pages along: x = 2 * 1280 + 3 = 2563.
    EXPECT_EQ(At(icons[2]), (engine::Vector3{2 * 1280 + 3, 4, 0}));
    EXPECT_EQ(Backgrounds(), 3);
}

}  // namespace
