// The message dialog answering by method name, and the message box with its callbacks.
#include <vector>

#include "economy/rewards/FinalPosition.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/tests/UiTestSupport.h"

namespace {

// Exercises two kinds of dialog through their real buttons: InfoWindowsCtrl, which answers by
// calling a named method on the object that asked, and MessageBox, which runs callbacks. The
// script below counts the calls that reach it, so each test can tell who was answered and how
// often. The fixture provides a canvas with an active FWindow object for dialogs to hang from.
// Destruction is deferred, so a frame has to run between a press and the checks that a dialog is
// gone.
class Asker : public engine::Script {
public:
    int buys = 0, shops = 0, clicks = 0;
    void BuyYes() { ++buys; }
    void GoShop() { ++shops; }
    void OnClick() { ++clicks; }
    // The dialog finds its receiver by these strings, so a counter method missing from this list
    // could not be reached by an answer.
    static void Describe(engine::TypeBuilder<Asker>& t) {
        t.Base<engine::Script>();
        t.Method("BuyYes", &Asker::BuyYes);
        t.Method("GoShop", &Asker::GoShop);
        t.Method("OnClick", &Asker::OnClick);
    }
};

class DialogsTest : public uitest::UiTest {
protected:
    DialogsTest() {
        // The registry is global while the fixture is rebuilt for each test, so the same name is
        // registered again every time.
        engine::TypeRegistry::Global().Register<Asker>("DialogsTestAsker");
        canvas = MakeUiObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->SetActive(true);
        // The parent a dialog should take as long as no active FinalPosition anchor is present.
        window = MakeUiObject("FWindow", canvas);
        window->SetActive(true);
    }
    // Each asker gets an object of its own, so two askers offering the same method names are told
    // apart by their counters.
    Asker* MakeAsker(const char* name) { return engine::GameObject::Create(name)->AddComponent<Asker>(); }
    // Goes through the Button component, which must sit on the object itself, so the dialog's own
    // wiring is tested along with its answer.
    static void Click(const engine::Ref<engine::GameObject>& button) {
        button->GetComponent<engine::Button>()->Press();
    }
    // Reading x is enough here: a shown button has scale 1 and a hidden one scale 0.
    static float Scale(const engine::Ref<engine::GameObject>& button) {
        return button->transform()->localScale().x;
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* window = nullptr;
};

// Both questions name BuyYes, so only the askers' separate counters reveal which of them was
// answered.
TEST_F(DialogsTest, ASecondAskReplacesTheFirstAndAnswersTheSecondAsker) {
    Asker* first = MakeAsker("First");
    Asker* second = MakeAsker("Second");
    InfoWindowsCtrl* old =
        InfoWindowsCtrl::AddInfo(first->gameObject(), "Do you wanna unlock this MAP?", "BuyYes", false, "");
    InfoWindowsCtrl* dialog =
        InfoWindowsCtrl::AddInfo(second->gameObject(), "Do you wanna buy this vehicle?", "BuyYes", false, "");
    ASSERT_TRUE(old && dialog);
    Click(old->yes);  // the replaced one is gone at the end of the frame and answers nothing
    EXPECT_EQ(InfoWindowsCtrl::sington.get(), dialog);
    EXPECT_EQ(dialog->info->text, "Do you wanna buy this vehicle?");
    EXPECT_EQ(dialog->transform()->parent(), window->transform());
    Click(dialog->yes);
    Click(dialog->yes);  // a second tap before the deferred destroy
    // Lets the deferred destruction finish for the replaced dialog as well as the answered one;
    // the count of zero below covers both.
    Run(kFrame);
    EXPECT_EQ(first->buys, 0);
    EXPECT_EQ(second->buys, 1);
    EXPECT_EQ(engine::FindObjectsOfType<InfoWindowsCtrl>(true).size(), 0u);
}

TEST_F(DialogsTest, TipsAndQuestionsScaleTheirButtons) {
    struct Case {
        bool isTip;
        float ok, yesNo;
    };
    // The second pass calls AddInfo while the tip is still up, so the question replaces it without
    // an explicit close.
    for (const Case& c : std::vector<Case>{{true, 1.0f, 0.0f}, {false, 0.0f, 1.0f}}) {
        InfoWindowsCtrl* dialog =
            InfoWindowsCtrl::AddInfo(nullptr, InfoWindowsCtrl::notAdCheckinternet, "", c.isTip, "");
        ASSERT_NE(dialog, nullptr);
        EXPECT_FLOAT_EQ(Scale(dialog->ok), c.ok);
        EXPECT_FLOAT_EQ(Scale(dialog->yes), c.yesNo);
        EXPECT_FLOAT_EQ(Scale(dialog->no), c.yesNo);
        EXPECT_TRUE(dialog->yes->activeSelf());  // hidden buttons stay active
    }
    // A tip's ok sends nothing, even with no asker.
    Click(InfoWindowsCtrl::sington->ok);
    // The ok just pressed belongs to the dialog from the last pass, and even at scale 0 its press
    // closes that dialog.
    Run(kFrame);
    EXPECT_FALSE(InfoWindowsCtrl::sington);
    // Having no asker and no method name is a normal case and must not be logged as an error.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

// The third argument of AddInfo names the method for yes and the last one the method for no; an
// empty name means that the answer only closes the dialog.
TEST_F(DialogsTest, TheNoAnswerCallsItsMethodOnlyWhenNamed) {
    Asker* asker = MakeAsker("ItemButton");
    InfoWindowsCtrl* plain =
        InfoWindowsCtrl::AddInfo(asker->gameObject(), InfoWindowsCtrl::notEnoughMoney, "GoShop", false, "");
    Click(plain->no);
    Run(kFrame);
    // The sum covers both counters: no must neither call the yes method nor fall back to OnClick.
    EXPECT_EQ(asker->shops + asker->clicks, 0);
    InfoWindowsCtrl* named = InfoWindowsCtrl::AddInfo(asker->gameObject(), InfoWindowsCtrl::notEnoughMoney,
                                                      "GoShop", false, "OnClick");
    Click(named->no);
    Run(kFrame);
    EXPECT_EQ(asker->clicks, 1);
    EXPECT_EQ(asker->shops, 0);
}

TEST_F(DialogsTest, YesWithoutMethodOrAskerJustCloses) {
    Asker* asker = MakeAsker("Asker");
    InfoWindowsCtrl* empty = InfoWindowsCtrl::AddInfo(asker->gameObject(), "?", "", false, "");
    Click(empty->yes);
    Run(kFrame);
    InfoWindowsCtrl* gone = InfoWindowsCtrl::AddInfo(asker->gameObject(), "?", "BuyYes", false, "");
    engine::Destroy(asker->gameObject());
    // The asker has to be really gone before yes is pressed, so the dialog meets a dead asker with
    // a valid method name. The dialog itself survives because it hangs under the window.
    Run(kFrame);
    Click(gone->yes);
    Run(kFrame);
    EXPECT_FALSE(InfoWindowsCtrl::sington);
    EXPECT_EQ(engine::FindObjectsOfType<InfoWindowsCtrl>(true).size(), 0u);
}

TEST_F(DialogsTest, AnswersReachOnlyTheAskersRegisteredMethods) {
    Asker* asker = MakeAsker("Asker");
    InfoWindowsCtrl* dialog = InfoWindowsCtrl::AddInfo(asker->gameObject(), "?", "DestroyWidget", false, "");
    Click(dialog->yes);
    Run(kFrame);
    // An unknown method name costs an error in the log, but the dialog still closes.
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "DestroyWidget"));  // no receiver
    EXPECT_FALSE(InfoWindowsCtrl::sington);
}

TEST_F(DialogsTest, TheDialogFindsItsAnchor) {
    engine::GameObject* anchorObject = MakeUiObject("RewardAnchor", canvas);
    anchorObject->AddComponent<FinalPosition>()->positionType = FinalPosition::PositionType::FWindow;
    anchorObject->SetActive(true);
    // The FWindow object is active too, so this shows that a FinalPosition anchor of the right
    // type is preferred to it.
    EXPECT_EQ(InfoWindowsCtrl::AddInfo(nullptr, "tip", "", true, "")->transform()->parent(),
              anchorObject->transform());

    // With both the anchor and the window inactive, the dialog falls back to a canvas and logs a
    // warning. Of the two canvases it takes the one given sorting order 5, not the fixture's,
    // which keeps its default.
    anchorObject->SetActive(false);
    window->SetActive(false);
    engine::GameObject* front = MakeUiObject("FrontCanvas");
    front->AddComponent<engine::Canvas>()->sortingOrder = 5;
    front->SetActive(true);
    InfoWindowsCtrl* dialog = InfoWindowsCtrl::AddInfo(nullptr, "tip", "", true, "");
    EXPECT_EQ(dialog->transform()->parent(), front->transform());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "No FWindow anchor"));
}

TEST_F(DialogsTest, TheMessageBoxRunsCallbacksAndNeverClosesItself) {
    int yes = 0, no = 0;
    // The callbacks capture locals by reference, so they may only be pressed while this test is
    // running.
    MessageBox::ShowYesNoDialog(
        "Are you enjoying Parkway ?", "Yes", [&] { ++yes; }, "No", [&] { ++no; });
    MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->messageText->text, "Are you enjoying Parkway ?");
    EXPECT_TRUE(box->yesButton->gameObject()->activeSelf());
    EXPECT_FALSE(box->okButton->gameObject()->activeSelf());
    EXPECT_FALSE(box->cancelButton->gameObject()->activeSelf());
    box->yesButton->Press();
    box->yesButton->Press();
    box->noButton->Press();
    // A frame passes so that a deferred close, if the presses had asked for one, would show in the
    // checks below.
    Run(kFrame);
    EXPECT_EQ(yes, 2);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(MessageBox::Instance(), box);  // still open

    // An empty no label gives one button that runs the yes callback.
    int single = 0;
    MessageBox::ShowYesNoDialog(
        "Sure?", "OK", [&] { ++single; }, "", [&] { ++no; });
    // The pointer from the first call is still used: showing another dialog reconfigures the open
    // box.
    EXPECT_FALSE(box->yesButton->gameObject()->activeSelf());
    EXPECT_FALSE(box->noButton->gameObject()->activeSelf());
    EXPECT_EQ(box->okButtonText->text, "OK");
    box->okButton->Press();
    box->yesButton->Press();  // hidden: its callback was cleared
    EXPECT_EQ(single, 1);

    int cancelled = 0;
    MessageBox::ShowOptions("Pick", "A", nullptr, "B", nullptr, [&] { ++cancelled; });
    EXPECT_TRUE(box->cancelButton->gameObject()->activeSelf());
    box->cancelButton->Press();
    box->yesButton->Press();  // a button without a callback does nothing
    EXPECT_EQ(cancelled, 1);

    box->CloseMessageBox();
    box->cancelButton->Press();  // closed: answers nothing more
    EXPECT_EQ(cancelled, 1);
    // Holds whether Instance() now gives null or another box; it only must not hand out the closed
    // one.
    EXPECT_NE(MessageBox::Instance(), box);  // a closed box counts as none
}

TEST_F(DialogsTest, TheRatingFaceReplacesTheMessage) {
    MessageBox::ShowRatepanel("Parkway");
    MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rateText->text, "Show your love by giving Parkway 5 stars! Or tell us what do you think.");
    EXPECT_FALSE(box->messageBoxRoot->activeSelf());
    EXPECT_TRUE(box->starRoot->activeSelf());
    // The rating face stays up because ShowTip does not switch the two roots back.
    MessageBox::ShowTip("hello", "OK", nullptr);
    EXPECT_FALSE(box->messageBoxRoot->activeSelf());  // the faces stay as they are
}

}  // namespace
