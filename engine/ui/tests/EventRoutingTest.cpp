/*
 * Drives scripted mouse and touch input through the event system and checks which objects get
 * which events, and in what order. Recorder scripts append to one shared log, and buttons bump
 * counters held by the test. A test builds its boxes, scripts the input, steps the world so that
 * it plays out, then compares the log or counter. The cases cover what the hit test skips or
 * ranks, how events climb to parents, and how drags, exceptions and touches change the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// Shared by the recorders in this file, so the order of entries shows the order of delivery across
// objects.
std::vector<std::string> events;

// Notes every pointer event it gets as "<object>.<Event>".
class PointerRecorder : public Script,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    bool throwOnClick = false;
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override {
        // Thrown before the note, so a failing click leaves no entry in the log.
        if (throwOnClick) throw std::runtime_error("broken handler");
        Note("Click");
    }
    void Note(const std::string& what) { events.push_back(gameObject()->name + "." + what); }
};

// Logs drag events, with a trailing "+" when the event data already says a drag is under way. This
// makes the state of the flag at begin, drag and end part of the expected text.
class DragRecorder : public Script, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<Vector2> deltas;
    void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override {
        deltas.push_back(e.delta);
        Note("Drag", e);
    }
    void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }
    void Note(const std::string& what, const PointerEventData& e) {
        events.push_back(gameObject()->name + "." + what + (e.dragging ? "+" : ""));
    }
};

using Events = std::vector<std::string>;

class EventRoutingTest : public UiTest {
protected:
    // The log is a global and would otherwise carry entries over from the test before.
    EventRoutingTest() { events.clear(); }

    // The Image is what makes the box something the pointer can hit; a rect from MakeBox alone
    // does not get in the way of clicks.
    Image* Box(const std::string& name, Transform* parent, float x, float y, float w, float h) {
        return MakeBox(name, parent, x, y, w, h)->gameObject()->AddComponent<Image>();
    }
    // The button covers x 100 to 300 and y 100 to 200, so the usual tap at (150, 150) lands on it.
    // The listener keeps a reference to the counter, which therefore has to live as long as the
    // button can be clicked.
    Button* CountingButton(const std::string& name, Transform* parent, int& clicks) {
        Image* image = Box(name, parent, 100, 100, 200, 100);
        auto* button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    // Steps three frames, so the press and release have been routed by the time the caller checks.
    void ClickAt(Vector2 p) {
        input.Click(p);
        tw.Step(3);
    }
    // Empties the log as it returns it, so each expectation covers just what happened since the
    // previous call.
    Events Take() { return std::exchange(events, {}); }

    Canvas* canvas = MakeCanvas();
    ScriptedInput& input = ScriptedInput::Install(tw.world());
};

TEST_F(EventRoutingTest, AClickGoesThroughAnImageThatIsNoRaycastTarget) {
    int clicks = 0;
    CountingButton("button", canvas->transform(), clicks);
    Image* cover = Box("cover", canvas->transform(), 50, 50, 400, 300);  // later sibling: on top
    // The cover still lies over the tap point; the flag alone decides whether the click passes
    // through to the button.
    cover->raycastTarget = false;
    ClickAt({150, 150});
    EXPECT_EQ(clicks, 1);

    cover->raycastTarget = true;
    ClickAt({150, 150});
    EXPECT_EQ(clicks, 1) << "a raycast target on top takes the click";
}

TEST_F(EventRoutingTest, TapsFollowEveryWayAButtonCanMoveChangeComeOrGo) {
    // The pointer's hit test keeps the screen's rects between frames; each change below must
    // reach it before the next tap. The button starts at (100, 100) sized 200 x 100.
    int clicks = 0;
    RectTransform* panel = MakeBox("panel", canvas->transform(), 0, 0, 1280, 720);
    GameObject* holder = GameObject::Create("holder");  // a plain transform between rects
    holder->transform()->SetParent(panel, false);
    Button* button = CountingButton("button", holder->transform(), clicks);
    auto* rt = button->GetComponent<RectTransform>();
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector2 hit, miss;
    };
    // The changes add up, so the order of the steps matters. The button starts the list at x 500
    // to 700, is widened to 900, rises by 300 with the panel to y 400 to 500, goes left by 400
    // with the holder to x 100 to 500, and is halved to x 100 to 300. Each hit and miss point is
    // picked for the state reached by then.
    const std::vector<Step> steps = {
        {"anchored position", [&] { rt->SetAnchoredPosition({500, 100}); }, {550, 150}, {150, 150}},
        {"size", [&] { rt->SetSizeDelta({400, 100}); }, {850, 150}, {950, 150}},
        {"parent rect moved", [&] { panel->SetAnchoredPosition({0, 300}); }, {550, 450}, {550, 150}},
        {"plain transform moved", [&] { holder->transform()->SetLocalPosition({-400, 0, 0}); }, {150, 450}, {550, 450}},
        {"scale", [&] { rt->SetLocalScale({0.5f, 1, 1}); }, {250, 450}, {350, 450}},
    };
    for (const Step& step : steps) {
        ClickAt({1, 1});  // a tap that hits nothing, after which the change comes
        step.change();
        const int before = clicks;
        // The miss comes first: this tap must leave the counter alone, so the single increment
        // checked below can be put down to the hit.
        ClickAt(step.miss);
        EXPECT_EQ(clicks, before) << step.what << ": the old place";
        ClickAt(step.hit);
        EXPECT_EQ(clicks, before + 1) << step.what << ": the new place";
    }

    int second = 0;
    ClickAt({1, 1});
    Button* late = CountingButton("late", canvas->transform(), second);
    // CountingButton places it at (100, 100); from here it spans (900, 600) to (1100, 700), which
    // holds the tap at (950, 650).
    late->GetComponent<RectTransform>()->SetAnchoredPosition({900, 600});
    ClickAt({950, 650});
    EXPECT_EQ(second, 1) << "a button made after the last tap";
    // Destroyed at once, with no frame in between, so the next tap must not reach the old object
    // through rects kept from the last hit test.
    DestroyImmediate(late->gameObject());
    ClickAt({950, 650});
    EXPECT_EQ(second, 1) << "a destroyed button";
}

TEST_F(EventRoutingTest, APanelScaledToNothingTakesNoClick) {
    int clicks = 0;
    CountingButton("button", canvas->transform(), clicks);
    // A hidden panel the way the menus hide them: drawn on top, its scale at zero.
    Image* panel = Box("panel", canvas->transform(), 0, 0, 700, 380);
    panel->rectTransform()->SetPivot({0.5f, 0.5f});
    // Zero scale leaves the panel no area, though its size is still 700 x 380. A hit test that
    // looked at the size alone would let this later sibling take the click.
    panel->transform()->SetLocalScale({0, 0, 0});
    ClickAt({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, ACanvasGroupThatDoesNotBlockRaycastsIsSkipped) {
    int clicks = 0;
    CountingButton("button", canvas->transform(), clicks);
    RectTransform* panel = MakeBox("panel", canvas->transform(), 0, 0, 1280, 720);
    // The group sits on the parent and not on the cover that is hit, so its flag has to be looked
    // up through the hierarchy. By default it blocks, hence no click at first.
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Box("cover", panel, 50, 50, 400, 300);
    ClickAt({150, 150});
    EXPECT_EQ(clicks, 0);

    group->blocksRaycasts = false;
    ClickAt({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, TheHigherCanvasSortOrderWinsOverHierarchyOrder) {
    Canvas* front = canvas;
    front->sortingOrder = 5;
    Canvas* back = MakeCanvas("back", 0);  // created later, so later in the hierarchy
    Image* top = Box("top", front->transform(), 0, 0, 300, 300);
    Box("under", back->transform(), 0, 0, 300, 300);
    std::vector<RaycastResult> hits;
    tw.Step();
    // Asks for the hits directly, without a pointer. Both images contain (10, 10), and both are
    // reported, topmost first; nothing is dropped for being covered.
    EventSystem::current()->RaycastAll({10, 10}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), top->gameObject());
}

TEST_F(EventRoutingTest, APressReleasedOutsideIsNoClick) {
    Box("box", canvas->transform(), 100, 100, 100, 100)->gameObject()->AddComponent<PointerRecorder>();
    // The input is spread over successive frames: press inside the box, move out, release outside.
    // Five steps are enough to play it through.
    input.SetMousePosition({150, 150});
    input.PressMouse(0, 1);
    input.SetMousePosition({500, 500}, 2);
    input.ReleaseMouse(0, 3);
    tw.Step(5);
    // Up still goes to the box that was pressed, even after Exit. Click is missing because the
    // pointer was no longer over that box at release.
    EXPECT_EQ(Take(), (Events{"box.Enter", "box.Down", "box.Exit", "box.Up"}));

    ClickAt({150, 150});
    // Enter appears again because the pointer had been left at (500, 500), outside the box.
    EXPECT_EQ(Take(), (Events{"box.Enter", "box.Down", "box.Up", "box.Click"}));
}

TEST_F(EventRoutingTest, EventsGoToTheFirstHandlerUpTheParents) {
    RectTransform* parent = MakeBox("parent", canvas->transform(), 0, 0, 600, 600);
    parent->gameObject()->AddComponent<PointerRecorder>();
    Box("plain", parent, 100, 100, 100, 100);  // no handlers of its own
    // The tap hits the inner image, which has no handler, so the events climb to the parent that
    // has one.
    ClickAt({150, 150});
    EXPECT_EQ(Take(), (Events{"parent.Enter", "parent.Down", "parent.Up", "parent.Click"}));
}

TEST_F(EventRoutingTest, EnterAndExitStopAtTheCommonParent) {
    Image* parent = Box("parent", canvas->transform(), 0, 0, 600, 300);
    parent->gameObject()->AddComponent<PointerRecorder>();
    Box("a", parent->transform(), 0, 0, 100, 100)->gameObject()->AddComponent<PointerRecorder>();
    Box("b", parent->transform(), 200, 0, 100, 100)->gameObject()->AddComponent<PointerRecorder>();
    // The parent spans x 0 to 600, a covers 0 to 100 and b 200 to 300. The four positions are thus
    // on a, on b, on the parent alone, and off everything.
    input.SetMousePosition({50, 50});
    input.SetMousePosition({250, 50}, 1);
    input.SetMousePosition({450, 50}, 2);
    input.SetMousePosition({900, 50}, 3);
    tw.Step(5);
    EXPECT_EQ(Take(), (Events{"a.Enter", "parent.Enter",  // into a, entering its parent on the way
                              "a.Exit", "b.Enter",        // across: the parent stays entered
                              "b.Exit",                   // onto the parent itself
                              "parent.Exit"}));
}

TEST_F(EventRoutingTest, ARestingPointerStillMeetsWhatAppearsOrLeavesUnderIt) {
    input.SetMousePosition({150, 150});
    tw.Step(3);  // the pointer rests over nothing
    Image* panel = Box("panel", canvas->transform(), 100, 100, 200, 100);
    panel->gameObject()->AddComponent<PointerRecorder>();
    // The pointer does not move here, so the hit test has to run on frames without any input for
    // the panel to be noticed.
    tw.Step(3);
    EXPECT_EQ(Take(), (Events{"panel.Enter"})) << "a new object under a resting pointer is entered";
    panel->gameObject()->SetActive(false);
    tw.Step(2);
    panel->gameObject()->SetActive(true);
    tw.Step(2);
    EXPECT_EQ(Take(), (Events{"panel.Enter"})) << "left while inactive (no event), entered again";
    // No second Enter is expected: the pointer is already over the panel, and the click is at the
    // same spot.
    ClickAt({150, 150});
    EXPECT_EQ(Take(), (Events{"panel.Down", "panel.Up", "panel.Click"})) << "pressing where it rests";
}

TEST_F(EventRoutingTest, DraggingStartsPastTheThresholdAndCancelsTheClick) {
    // A list that drags, with an item that clicks: a scroll view over a button.
    Image* list = Box("list", canvas->transform(), 0, 0, 400, 400);
    // The list handles drags and the item handles clicks, so a press on the item has a different
    // receiver for each.
    auto* drag = list->gameObject()->AddComponent<DragRecorder>();
    Box("item", list->transform(), 50, 50, 100, 100)->gameObject()->AddComponent<PointerRecorder>();
    input.SetMousePosition({100, 100});
    input.PressMouse(0, 1);
    // The threshold is measured from the press at x = 100: 105 is 5 px away and starts nothing,
    // 125 is 25 px away and begins the drag.
    input.SetMousePosition({105, 100}, 2);  // within 10 px: no drag yet
    input.SetMousePosition({125, 100}, 3);
    input.SetMousePosition({135, 100}, 4);
    input.ReleaseMouse(0, 5);
    tw.Step(7);
    // Beginning the drag takes the press away from the item, which gets its Up before the first
    // Drag and no Click later. BeginDrag has no "+" because the dragging flag is set after that
    // handler; at EndDrag it is still set.
    EXPECT_EQ(Take(), (Events{"item.Enter", "item.Down", "list.BeginDrag", "item.Up", "list.Drag+", "list.Drag+",
                              "list.EndDrag+"}));
    // The deltas run from frame to frame, 125 - 105 = 20 and 135 - 125 = 10. The first 5 px, moved
    // below the threshold, are not delivered.
    EXPECT_EQ(drag->deltas, (std::vector<Vector2>{{20, 0}, {10, 0}}));
}

TEST_F(EventRoutingTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Image* box = Box("box", canvas->transform(), 0, 0, 400, 400);
    // Two recorders and a button share the object, so one click has three handlers to run. The
    // first one throws, and the other two must still get their turn.
    box->gameObject()->AddComponent<PointerRecorder>()->throwOnClick = true;
    box->gameObject()->AddComponent<PointerRecorder>();
    int later = 0;
    auto* button = box->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    button->onClick.AddListener([&later] { ++later; });
    ClickAt({10, 10});
    Events got = Take();
    // One Click entry means the second recorder ran, since the first throws before it can log. The
    // button's second listener is checked in the same way through the counter.
    EXPECT_EQ(std::count(got.begin(), got.end(), "box.Click"), 1);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "broken handler"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "listener broke"));
}

TEST_F(EventRoutingTest, ATapOnATouchScreenClicks) {
    int clicks = 0;
    CountingButton("button", canvas->transform(), clicks);
    // The same button and point as with the mouse, but through touch input.
    input.Tap({150, 150});
    tw.Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0)) << "a lifted finger is over nothing";
}

}  // namespace
