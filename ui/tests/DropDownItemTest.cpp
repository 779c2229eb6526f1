// The game's drop-down list: options built from a list, the value and its change event, the fold
// animation, lifting the open list above everything, and enumerations as options.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/Json.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "engine/ui/widgets/Button.h"
#include "engine/reflect/Codec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/tests/UiTestSupport.h"

using namespace engine;

namespace {

// Checks the drop-down against a small hierarchy built by hand, and once against one loaded from a
// JSON template. Init turns a list of strings or an enumeration into option elements, SetValue and
// OnElementToggle change the selection, and ToggleFold opens or closes the list. The fixture's
// listener records the value at every change event, so tests can compare both the result and the
// number of announcements. Lifting the list happens inside the ToggleFold call, while the fold
// animation needs frames to run.
enum class BannerPosition { Top = 0, Bottom = 1, Centre = 2 };

class DropDownItemTest : public uitest::UiTest {
protected:
    DropDownItemTest() {
        // The names are registered in another order than their numeric values, which lets the
        // enumeration test see which of the two orders the options follow.
        RegisterEnum<BannerPosition>({{"Bottom", BannerPosition::Bottom},
                                      {"Top", BannerPosition::Top},
                                      {"Centre", BannerPosition::Centre}});
        canvas = MakeUiObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* panel = MakeUiObject("Panel", canvas);
        Sized(panel, 400, 400);
        // Other and AfterIt enclose the drop-down among the panel's children. It therefore sits at
        // neither end, and putting it back as first or last child would be noticed.
        GameObject* other = MakeUiObject("Other", panel);
        root = MakeUiObject("Scenes", panel);
        Sized(root, 200, 40);
        MakeUiObject("AfterIt", panel);
        mask = MakeUiObject("Mask", root);
        GameObject* selected = MakeUiObject("Selected", root);
        Sized(selected, 200, 40);
        list = MakeUiObject("List", root);
        list->AddComponent<CanvasGroup>();
        // The element that options are cloned from. Its 150 by 30 differs from the selected
        // element's 200 by 40 in both directions, so layout checks can tell which of them a size
        // came from.
        GameObject* item = MakeUiObject("Template", list);
        Sized(item, 150, 30);
        GameObject* tick = MakeUiObject("Tick", item);
        arrow = MakeUiObject("Arrow", root);

        drop = root->AddComponent<DropDownItem>();
        // The selected element has no tick image, so null is a valid value for checkImage.
        drop->selectValue = Element(selected, nullptr);
        drop->itemTemplate = Element(item, tick->GetComponent<Image>());
        drop->itemButtonRoot = Rect(list);
        drop->menuBgMask = Rect(mask);
        drop->foldArrowFlag = Rect(arrow);
        // Stores the value as it is when the event fires, so the vector is a history and not just
        // the final state.
        drop->ValueChangeEvent.AddListener([this](DropDownItem* d) { changes.push_back(d->Value()); });
        // Activation comes after all references are set, with parents ahead of their children;
        // then one step runs before the test body starts.
        for (GameObject* g : {canvas, panel, other, root, mask, selected, list, item, tick, arrow})
            g->SetActive(true);
        tw.Step();
    }

    // Gives null for an object whose transform is not a RectTransform; Sized uses the result
    // directly, so it needs a UI object.
    static RectTransform* Rect(GameObject* g) { return dynamic_cast<RectTransform*>(g->transform()); }
    static void Sized(GameObject* g, float w, float h) { Rect(g)->SetSizeDelta(Vector2(w, h)); }
    static DropDownItemElement* Element(GameObject* g, Image* tick) {
        auto* e = g->AddComponent<DropDownItemElement>();
        e->elementText = g->AddComponent<Text>();
        e->checkImage = tick;
        return e;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        // A destroyed option appears as a readable entry in the comparison instead of being
        // dereferenced.
        for (auto& e : drop->itemButtons) out.push_back(e ? e->text() : "<dead>");
        return out;
    }
    std::vector<bool> Ticks() const {
        std::vector<bool> out;
        // An option that is dead or has no tick image counts as not ticked.
        for (auto& e : drop->itemButtons) out.push_back(e && e->checkImage && e->checkImage->enabled());
        return out;
    }

    GameObject* canvas = nullptr;
    GameObject* root = nullptr;
    GameObject* mask = nullptr;
    GameObject* list = nullptr;
    GameObject* arrow = nullptr;
    DropDownItem* drop = nullptr;
    std::vector<std::string> changes;
};

TEST_F(DropDownItemTest, InitBuildsTheOptionsAndAValidSelectionAnnouncesNothing) {
    std::vector<std::string> scenes = {"Cover", "Garage", "ingame"};
    drop->Init(scenes, "Garage");
    // Init with a selection found in the list sets the value silently; only later changes are
    // announced.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Labels(), scenes);
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(drop->selectValue->text(), "Garage");
    // The selected element's object is renamed along with its text, and so are the option objects.
    EXPECT_EQ(drop->selectValue->gameObject()->name, "Garage");
    EXPECT_EQ(drop->itemButtons[2]->gameObject()->name, "ingame");
    // The template is only a pattern: it stays hidden while its clones serve as the options.
    EXPECT_FALSE(drop->itemTemplate->gameObject()->activeSelf());
    EXPECT_TRUE(drop->foldFlag);

    // The options are the drop-down's own copy.
    scenes.push_back("Loading");
    EXPECT_EQ(drop->itemList.size(), 3u);

    // Laid out below the selected element, one template height apart, as wide as it.
    EXPECT_EQ(drop->offset, Vector3(0, -40, 0));
    EXPECT_EQ(drop->interval, Vector3(0, -30, 0));
    // Option i lies at offset + i * interval, so the third is at -40 + 2 * -30 = -100.
    EXPECT_EQ(drop->itemButtons[2]->elementRect()->anchoredPosition(), Vector2(0, -100));
    EXPECT_FLOAT_EQ(drop->itemButtons[0]->size().x, 200.0f);
    // 130 is the 40 of the offset plus three rows of 30.
    EXPECT_FLOAT_EQ(Rect(list)->rect().height, 130.0f);

    // A click on an option selects it: the event carries the drop-down, the ticks follow.
    drop->OnElementToggle(drop->itemButtons[2].get());
    EXPECT_EQ(changes, (std::vector<std::string>{"ingame"}));
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(drop->selectValue->gameObject()->name, "ingame");
}

TEST_F(DropDownItemTest, SelectionRulesOfInitAndOfTheValue) {
    struct Case {
        const char* name;
        std::vector<std::string> list;
        std::string select;  // "*" calls Init(list) with the current value
        std::string value;
        std::vector<std::string> events;
        bool error;
    };
    // The rows build on each other and must keep their order, as each starts from the value the
    // previous one left. After the first row the value is B, which {C, D} lacks, so C is taken
    // silently. Asking for X by name instead empties the value, with an event and an error. The
    // last two rows differ only in their start: D has to be rejected, whereas an already empty
    // value changes nothing.
    const std::vector<Case> cases = {
        {"valid selection", {"A", "B"}, "B", "B", {}, false},
        {"list lacking the value takes its first entry", {"C", "D"}, "*", "C", {}, false},
        {"selection not in the list empties the value", {"C", "D"}, "X", "", {""}, true},
        {"re-init with the value kept", {"C", "D"}, "D", "D", {}, false},
        {"empty list: the old value is rejected", {}, "*", "", {""}, true},
        {"empty list, already empty: no event", {}, "*", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and log are cleared but the drop-down is not, so each row sees only its own
        // messages while keeping the earlier value.
        changes.clear();
        tw.log().Clear();
        if (c.select == "*")
            drop->Init(c.list);
        else
            drop->Init(c.list, c.select);
        EXPECT_EQ(drop->Value(), c.value);
        EXPECT_EQ(changes, c.events);
        EXPECT_EQ(tw.log().Contains(LogLevel::Error, "Scenes didn't have a selection of Value("), c.error);
    }

    drop->Init(std::vector<std::string>{"A", "B", "A"}, "B");
    changes.clear();
    drop->SetValue("A");  // a string listed twice is ticked twice
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, true}));
    drop->SetValue("A");
    // B to A gave one event; setting A again is no change and gives none.
    EXPECT_EQ(changes.size(), 1u);
    drop->OnElementToggle(nullptr);  // not one of the options
    // Toggling an element that is not an option clears the selection instead of leaving A in
    // place.
    EXPECT_EQ(drop->Value(), "");
}

TEST_F(DropDownItemTest, ReinitialisingDestroysSurplusOptionsAndClonesMissingOnes) {
    drop->Init(std::vector<std::string>{"A", "B", "C", "D"}, "A");
    // These references turn false once their object is destroyed, so they can still be asked after
    // the list has shrunk.
    Ref<DropDownItemElement> third = drop->itemButtons[2];
    Ref<DropDownItemElement> first = drop->itemButtons[0];
    drop->Init(std::vector<std::string>{"X", "Y"}, "Y");
    // Surplus options are destroyed with a delay; without this step the third would still look
    // alive.
    tw.Step();
    EXPECT_FALSE(third);
    EXPECT_EQ(drop->itemButtons[0], first);  // kept and relabelled
    EXPECT_EQ(Labels(), (std::vector<std::string>{"X", "Y"}));
    Destroy(first->gameObject());  // an option destroyed by someone else is dropped, not reused
    tw.Step();
    drop->Init(std::vector<std::string>{"P", "Q", "R"}, "R");
    // One of the two options was destroyed, so at most one old element can be reused and the
    // others must be fresh clones.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"P", "Q", "R"}));
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true}));
}

TEST_F(DropDownItemTest, AFullFoldTakesHalfASecondAndAReversalHalfWayAQuarter) {
    drop->Init(std::vector<std::string>{"A", "B"}, "A");
    tw.Step();
    // Folded means squashed to zero height only; x and z stay at 1.
    EXPECT_EQ(Rect(list)->localScale(), Vector3(1, 0, 1));
    // Without an argument the call flips foldFlag, which is true after Init, so this opens the
    // list.
    drop->ToggleFold();  // open
    Run(0.25);
    // Wide bounds only require the tween to be under way, leaving its exact curve open.
    EXPECT_GT(Rect(list)->localScale().y, 0.05f);
    EXPECT_LT(Rect(list)->localScale().y, 0.95f);
    // The extra frame gives the tween room to reach its end value exactly.
    Run(0.25 + kFrame);
    EXPECT_EQ(Rect(list)->localScale(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(list->GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_NEAR(Rect(arrow)->localEulerAngles().z, 0.0f, 0.01f);

    drop->ToggleFold(true);  // fold, then open again half-way
    Run(0.25);
    const float halfWay = Rect(list)->localScale().y;
    // These are assertions because the wait below is computed from this value, and a list already
    // fully open or folded would make the reversal meaningless.
    ASSERT_GT(halfWay, 0.05f);
    ASSERT_LT(halfWay, 0.95f);
    drop->ToggleFold(false);
    // Reopening takes only the share still missing: from a scale of 0.5 it is 0.5 * (1 - 0.5) =
    // 0.25 s, not the full half second.
    Run(0.5 * (1.0f - halfWay) + kFrame);
    EXPECT_EQ(Rect(list)->localScale(), Vector3(1, 1, 1));

    // Equal fold and unfold angles: nothing to divide by, the arrow just takes its angle.
    drop->foldArrowRotation = drop->unfoldArrowRotation = Vector3(0, 0, 45);
    drop->ToggleFold(true);
    Run(0.5 + kFrame);
    const Vector3 angles = Rect(arrow)->localEulerAngles();
    // If progress were measured as a share of the angle between the two, equal angles would give 0
    // / 0, which is NaN.
    EXPECT_FALSE(std::isnan(angles.z));
    EXPECT_NEAR(angles.z, 45.0f, 0.01f);
}

TEST_F(DropDownItemTest, TheOpenListIsLiftedAboveEverythingAndPutBackWhereItWasTaken) {
    drop->Init(std::vector<std::string>{"A", "B"}, "A");
    Transform* panel = root->transform()->parent();
    const int index = root->transform()->GetSiblingIndex();
    // The second round starts from what the first one restored, so a parent or index that drifts
    // on each trip would show up.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        drop->ToggleFold(false);
        // No frame has run since the call, so the list must be lifted at once and not when the
        // animation ends. The checks below search the canvas's children and rely on this.
        ASSERT_EQ(root->transform()->parent(), canvas->transform());
        EXPECT_EQ(canvas->transform()->GetChild(canvas->transform()->childCount() - 1), root->transform());
        EXPECT_EQ(mask->transform()->parent(), canvas->transform());
        // The mask comes directly before the lifted part, which is last: it covers everything else
        // but not the list.
        EXPECT_EQ(mask->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 2);
        EXPECT_TRUE(mask->activeSelf());
        EXPECT_EQ(Rect(mask)->anchorMax(), Vector2(1, 1));

        drop->ToggleFold(true);
        // Going back is immediate as well; it does not wait for the fold animation.
        EXPECT_EQ(root->transform()->parent(), panel);
        EXPECT_EQ(root->transform()->GetSiblingIndex(), index);
        EXPECT_EQ(mask->transform()->parent(), root->transform());
        EXPECT_EQ(mask->transform()->GetSiblingIndex(), 0);
        EXPECT_FALSE(mask->activeSelf());
    }
    // The mask lives inside the lifted part: no round trip ever hangs an object below itself.
    EXPECT_FALSE(tw.log().Contains("its own descendant"));

    // A separate lifted part returns to its own parent, not the drop-down's.
    GameObject* holder = MakeUiObject("Holder", root);
    GameObject* menu = MakeUiObject("Menu", holder);
    holder->SetActive(true);
    menu->SetActive(true);
    // From here only the menu is lifted and the drop-down itself stays where it is.
    drop->_menuRoot = menu->transform();
    drop->ToggleFold(false);
    EXPECT_EQ(menu->transform()->parent(), canvas->transform());
    drop->ToggleFold(true);
    EXPECT_EQ(menu->transform()->parent(), holder->transform());
    EXPECT_FALSE(tw.log().Contains("its own descendant"));
}

TEST_F(DropDownItemTest, EnumerationsAsOptions) {
    // The options follow the numeric values 0, 1, 2, although Bottom was registered first.
    EXPECT_EQ(DropDownItem::GetEnumStringList<BannerPosition>(),
              (std::vector<std::string>{"Top", "Bottom", "Centre"}));
    // A single enumerator is enough to fill the list: Top, which was not passed, is accepted as a
    // value below.
    drop->Init(BannerPosition::Bottom);
    EXPECT_EQ(drop->Value(), "Bottom");
    EXPECT_EQ(drop->GetEnumValue<BannerPosition>(), BannerPosition::Bottom);

    // Starts as something other than Top, so the check proves that the target was written.
    BannerPosition target = BannerPosition::Centre;
    drop->SetValue("Top");
    EXPECT_TRUE(drop->TryGetEnumValue(target));
    EXPECT_EQ(target, BannerPosition::Top);

    drop->SetValue("");
    // The same unparsable value throws from one accessor, while the other returns false and leaves
    // its target as it was.
    EXPECT_THROW(drop->GetEnumValue<BannerPosition>(), std::invalid_argument);
    EXPECT_FALSE(drop->TryGetEnumValue(target));
    EXPECT_EQ(target, BannerPosition::Top);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Parse Value() to  EnumType(BannerPosition) Exception :"));

    // Several drop-downs at once; a missing one is logged and skipped.
    auto* second = MakeUiObject("Second")->AddComponent<DropDownItem>();
    // The null sits in the middle, so the checks on the last entry show that the loops go on after
    // it.
    std::vector<DropDownItem*> items = {drop, nullptr, second};
    int heard = 0;
    DropDownItem::AddListener([&](DropDownItem*) { ++heard; }, items);
    DropDownItem::Init(std::vector<BannerPosition>{BannerPosition::Centre, BannerPosition::Top},
                       BannerPosition::Top, items);
    // An explicit list keeps the order it was given in, here Centre before Top, unlike the list
    // taken from the whole enumeration.
    EXPECT_EQ(drop->itemList, (std::vector<std::string>{"Centre", "Top"}));
    EXPECT_EQ(second->Value(), "Top");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Init items Null Element Item At Index 1 -> "));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "AddListener items Null Element Item At Index 1 -> "));
    drop->SetValue("Centre");
    // The listener was added before Init, so a count of one also shows that Init announced nothing
    // on either drop-down.
    EXPECT_EQ(heard, 1);
}

TEST_F(DropDownItemTest, ATemplateWiresTheClicksAndEveryOptionReportsItself) {
    // References are paths from the template's root, with "@" alone meaning the root and the part
    // after # naming a component. The option's button carries two calls in order: first it reports
    // its own element, then it folds the list.
    auto made = Template::FromJson(Json::parse(R"({
      "name": "Switcher",
      "components": [ { "type": "RectTransform", "sizeDelta": [200, 40] },
        { "type": "DropDownItem", "selectValue": "@Selected#DropDownItemElement",
          "itemTemplate": "@List/Option#DropDownItemElement", "itemButtonRoot": "@List#RectTransform",
          "menuBgMask": "@Mask#RectTransform", "direction": "Up" } ],
      "children": [
        { "name": "Mask", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
        { "name": "Selected", "components": [ { "type": "RectTransform", "sizeDelta": [200, 40] }, { "type": "Text" },
            { "type": "DropDownItemElement", "elementText": "@Selected#Text" },
            { "type": "Image" },
            { "type": "Button", "onClick": [ { "target": "@", "component": "DropDownItem", "method": "ToggleFold" } ] } ] },
        { "name": "List", "components": [ { "type": "RectTransform" } ],
          "children": [ { "name": "Option", "components": [ { "type": "RectTransform", "sizeDelta": [200, 30] },
              { "type": "Text" }, { "type": "Image" },
              { "type": "DropDownItemElement", "elementText": "@List/Option#Text" },
              { "type": "Button", "onClick": [
                  { "target": "@", "component": "DropDownItem", "method": "OnElementToggle",
                    "arg": "@List/Option#DropDownItemElement" },
                  { "target": "@", "component": "DropDownItem", "method": "ToggleFold" } ] } ] } ] } ] })"),
                                       "Switcher");
    GameObject* switcher = Instantiate(made, canvas->transform());
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);
    auto* d = switcher->GetComponent<DropDownItem>();
    EXPECT_EQ(d->direction, DropDownItem::DropDownDirction::Up);
    std::vector<std::string> heard;
    d->ValueChangeEvent.AddListener([&](DropDownItem* from) { heard.push_back(from->Value()); });
    d->Init(std::vector<std::string>{"Cover", "Garage", "ingame"}, "Cover");
    tw.Step();
    // With the direction Up the interval is +30 instead of -30, so the options stack upwards.
    EXPECT_EQ(d->interval, Vector3(0, 30, 0));

    d->selectValue->GetComponent<Button>()->onClick.Invoke();  // opens
    EXPECT_FALSE(d->foldFlag);
    d->itemButtons[1]->GetComponent<Button>()->onClick.Invoke();  // chooses and folds
    // The clone must pass itself, not the template it was made from, as the argument of
    // OnElementToggle; otherwise Garage would not be chosen.
    EXPECT_EQ(heard, (std::vector<std::string>{"Garage"}));
    EXPECT_TRUE(d->foldFlag);
    // The canvas is both the original parent and the place an open list is lifted to, so the
    // parent is the same before and after.
    EXPECT_EQ(switcher->transform()->parent(), canvas->transform());
    EXPECT_FALSE(tw.log().Contains("its own descendant"));
}

}  // namespace
