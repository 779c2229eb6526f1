// Tab buttons with a selected overlay and a notification dot, sprite-swapping buttons and the
// two-image toggle look.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "ui/ONOFF.h"
#include "ui/ThreeStateButton.h"
#include "ui/TwoStateButton.h"
#include "ui/tests/UiTestSupport.h"

using namespace engine;

namespace {

// Builds small objects by hand, wires a widget to them, calls its state methods and reads the
// result back from activeSelf, enabled and sprite. References are filled either by the widget's
// own FindReferences or by assigning fields directly. The calls on the tab and sprite buttons are
// checked at once, without running a frame. The toggle look is driven only through its Toggle, so
// that test has to step the world before it reads the images.
class StateButtonsTest : public uitest::UiTest {
protected:
    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetParent(parent->transform(), false);
        return g;
    }
};

TEST_F(StateButtonsTest, ChoosingHidesTheDotsImageWhileTheDotSwitchesItsObject) {
    GameObject* tab = GameObject::Create("GarageTab");
    tab->AddComponent<Button>();
    Image* dot = Child(tab, "RedPoint")->AddComponent<Image>();
    GameObject* selected = Child(tab, "SelectedImage");
    auto* button = tab->AddComponent<ThreeStateButton>();
    // The Button and both children must exist before this call, since it fills the three
    // references asserted next.
    button->FindReferences();
    ASSERT_EQ(button->_button.get(), tab->GetComponent<Button>());
    ASSERT_EQ(button->redPoint.get(), dot);
    ASSERT_EQ(button->selectedObj.get(), selected);

    enum class Op { Choose, Unchoose, DotOff, DotOn, LightOn, LightOff };
    // The three flags are the state expected after the operation: the overlay object active, the
    // dot's Image enabled, the dot's object active.
    struct Step {
        Op op;
        bool overlay, dotImage, dotObject;
    };
    // The dot is seen only with both its object active and its image enabled.
    const std::vector<Step> steps = {
        {Op::Choose, true, false, true},    {Op::Unchoose, false, true, true},
        {Op::DotOff, false, true, false},   {Op::Choose, true, false, false},
        {Op::LightOn, true, false, true},   {Op::Unchoose, false, true, true},
        {Op::LightOff, false, true, false}, {Op::DotOn, false, true, true},
    };
    // One button goes through all the rows without a reset, so a row depends on those before it.
    // In the fourth row Choose disables the dot's image, while its object is still off from the
    // DotOff in the third.
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.op));
        switch (s.op) {
            case Op::Choose: button->SetChoosed(true); break;
            case Op::Unchoose: button->SetChoosed(false); break;
            case Op::DotOff: button->SetResPoint(false); break;
            case Op::DotOn: button->SetResPoint(true); break;
            case Op::LightOn: button->SetLight(true); break;
            case Op::LightOff: button->SetLight(false); break;
        }
        EXPECT_EQ(selected->activeSelf(), s.overlay);
        EXPECT_EQ(dot->enabled(), s.dotImage);
        EXPECT_EQ(dot->gameObject()->activeSelf(), s.dotObject);
    }
    // The last Unchoose is followed by LightOff and DotOn, and neither of them changes the choice.
    EXPECT_FALSE(button->choosed);

    // Without a dot or an overlay the button still keeps its choice.
    auto* bare = GameObject::Create("Bare")->AddComponent<ThreeStateButton>();
    bare->FindReferences();
    bare->SetChoosed(true);
    bare->SetLight(true);
    EXPECT_TRUE(bare->choosed);
}

TEST_F(StateButtonsTest, TwoStateButtonSwapsTheSpriteOfItsOwnOrItsChildsImage) {
    std::vector<std::shared_ptr<Sprite>> icons = {std::make_shared<Sprite>(), std::make_shared<Sprite>(),
                                                  std::make_shared<Sprite>()};
    GameObject* g = GameObject::Create("Lights");
    Image* own = g->AddComponent<Image>();
    Image* child = Child(g, "Icon")->AddComponent<Image>();
    auto* button = g->AddComponent<TwoStateButton>();
    button->icons = icons;
    // Setting the child image is not enough to redirect the swap: while isChangeChild is unset,
    // the sprite goes to the button's own Image.
    button->image = child;

    button->ChangeToSelect();
    EXPECT_EQ(own->sprite, icons[1]);
    button->isChangeChild = true;
    button->ChangeTo(2);
    EXPECT_EQ(child->sprite, icons[2]);
    EXPECT_EQ(own->sprite, icons[1]);
    button->ChangeToNormal();
    EXPECT_EQ(child->sprite, icons[0]);

    // With three icons the valid indices are 0 to 2. Both 3 and -1 leave the sprite from
    // ChangeToNormal in place and log one warning each, hence the count of 2.
    for (int bad : {3, -1}) button->ChangeTo(bad);
    EXPECT_EQ(child->sprite, icons[0]);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning), 2u);
}

TEST_F(StateButtonsTest, OnOffFollowsItsToggleWithinTheFrame) {
    GameObject* g = GameObject::Create("Sound");
    auto* toggle = g->AddComponent<Toggle>();
    Image* on = Child(g, "On")->AddComponent<Image>();
    Image* off = Child(g, "Off")->AddComponent<Image>();
    auto* look = g->AddComponent<ONOFF>();
    look->on = on;
    look->off = off;
    // Going back to true at the end covers a change in both directions, and each change gets a
    // single frame to reach the images.
    for (bool state : {true, false, true}) {
        toggle->SetIsOn(state);
        tw.Step();
        EXPECT_EQ(on->enabled(), state);
        EXPECT_EQ(off->enabled(), !state);
    }
}

}  // namespace
