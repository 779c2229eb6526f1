/*
 * Covers toggles that share a group and text fields that filter, mask and commit what is typed.
 * Clicks are queued on the scripted input and take effect when the world steps, while TypeText and
 * the setters act at once. Listeners append to vectors, so the tests can check the order and
 * number of notifications as well as the final state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace engine;
using namespace engine::uitest;

namespace {

class ToggleAndFieldTest : public UiTest {
protected:
    // The state is set without notifying and the listener is added last, so building a toggle
    // leaves nothing in changes. The lambda copies the name because it outlives this call. An
    // entry is the name plus "+" for on or "-" for off.
    Toggle* MakeToggle(const std::string& name, ToggleGroup* group, bool on, float x) {
        RectTransform* rt = MakeBox(name, canvas->transform(), x, 0, 50, 50);
        rt->gameObject()->AddComponent<Image>();
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        t->SetIsOnWithoutNotify(on);
        t->SetGroup(group);
        t->onValueChanged.AddListener([this, name](bool v) { changes.push_back(name + (v ? "+" : "-")); });
        return t;
    }

    Canvas* canvas = MakeCanvas();
    ScriptedInput& input = ScriptedInput::Install(tw.world());
    std::vector<std::string> changes;
};

TEST_F(ToggleAndFieldTest, AGroupKeepsExactlyOneToggleOn) {
    auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", group, true, 0);
    Toggle* b = MakeToggle("b", group, false, 100);
    Toggle* c = MakeToggle("c", group, false, 200);

    input.Click({125, 25});
    tw.Step(3);
    // The toggle that loses its place reports first, then the clicked one.
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());

    changes.clear();
    input.Click({125, 25});  // the one that is on can't be switched off
    tw.Step(3);
    EXPECT_TRUE(b->isOn());
    // The click leaves b on but still notifies, so a listener can be told "on" twice in a row.
    EXPECT_EQ(changes, (std::vector<std::string>{"b+"}));

    group->allowSwitchOff = true;
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    c->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));
}

TEST_F(ToggleAndFieldTest, AnInputFieldFiltersByContentTypeAndLimit) {
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string expected;
    };
    // A limit of 0 means no limit. Backspaces are applied as they arrive: with a limit of 3, "ab",
    // backspace and "cde" give a, then ac, then acd, and the e no longer fits. A minus is kept
    // only at the front of an integer, and a decimal keeps only its first point.
    const std::vector<Case> cases = {
        {InputField::ContentType::Standard, 0, "Hi there!", "Hi there!"},
        {InputField::ContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 12", "abc12"},
        {InputField::ContentType::Pin, 4, "123456", "1234"},
        {InputField::ContentType::Standard, 0, "abc\b\bd", "ad"},
        {InputField::ContentType::Standard, 3, "ab\bcde", "acd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* field = MakeBox("field", canvas->transform(), 0, 0, 200, 40)->gameObject()->AddComponent<InputField>();
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->ActivateInputField();
        field->TypeText(c.typed);
        EXPECT_EQ(field->text(), c.expected);
        Destroy(field->gameObject());
        tw.Step();
    }
}

TEST_F(ToggleAndFieldTest, EditingEndsOnReturnOrWhenSomethingElseIsPressed) {
    RectTransform* rt = MakeBox("field", canvas->transform(), 0, 0, 200, 40);
    rt->gameObject()->AddComponent<Image>();
    auto* label = MakeRect("label", rt)->gameObject()->AddComponent<Text>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    field->textComponent = label;
    field->contentType = InputField::ContentType::Password;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });

    input.Click({100, 20});
    tw.Step(3);
    ASSERT_TRUE(field->isFocused());
    // The newline ends the edit inside TypeText, without a step, and is not part of the reported
    // text.
    field->TypeText("pw1\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"pw1"}));
    // Only the label is masked, one star for each character; text() and onEndEdit carry the real
    // characters.
    EXPECT_EQ(label->text, "***");

    input.Click({100, 20});
    tw.Step(3);
    // Focusing the field again keeps its text, and typing goes on at the end: "pw1" becomes
    // "pw12".
    field->TypeText("2");
    input.Click({900, 500});  // elsewhere
    tw.Step(3);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "pw12");

    input.Click({100, 20});
    tw.Step(3);
    field->TypeText("345");
    input.TapKey(KeyCode::Escape);  // gives up the edit
    tw.Step(2);
    // Escape goes back to the text the field had when this edit began, so "345" is dropped.
    EXPECT_EQ(field->text(), "pw12");
}

}  // namespace
