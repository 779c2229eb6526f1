/*
 * Drives RatemeLevelHandler through completed levels and checks when it asks for a rating and when
 * the win panel's callback runs. Completing a level stores its id; enough new ids open a
 * MessageBox, which holds the callback until it is answered. A yes switches the same box to its
 * star face, where a StarHandler records the answer, closes the box and may stop later prompts.
 * Progress, prompt count and the never-ask flag live in Prefs, so tests prepare and inspect them
 * there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tests/GameDataTestSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kits/KitTypes.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKManager.h"
#include "services/ServicesTypes.h"
#include "services/rateme/StarButton.h"
#include "services/rateme/StarHandler.h"
#include "ui/UiFrameworkTypes.h"
#include "ui/dialogs/MessageBox.h"

namespace {

// Reads the stored count, so it tells how many prompts were shown in the run, not whether one is
// open now.
int Prompts() {
    return engine::Prefs::GetInt(RatemeLevelHandler::kShowCountKey, 0);
}

class RatemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterUiFrameworkTypes(engine::TypeRegistry::Global());
        RegisterServicesTypes(engine::TypeRegistry::Global());
    }
    // The prompt on screen, if one is.
    static MessageBox* OpenPrompt() {
        MessageBox* box = MessageBox::_instance.get();
        // A closed box can still be the current instance until it is gone, so its closed state has
        // to be checked as well.
        return box && !box->closed() ? box : nullptr;
    }
    // Completes the level and tells whether the win panel's callback ran (it must run exactly once).
    bool Complete(RatemeLevelHandler* handler, const std::string& id) {
        // The callback captures this local by reference. That holds because an open prompt is
        // answered below, before the function returns.
        int calls = 0;
        handler->CompleteLevel(id, [&] { ++calls; });
        // With a prompt open the callback must still be waiting. Without one, it must have run
        // inside CompleteLevel already.
        if (MessageBox* prompt = OpenPrompt()) {
            EXPECT_EQ(calls, 0) << "the prompt holds the win panel back until it is answered";
            prompt->noButton->Press();
            prompt->noButton->Press();  // a second tap before the box is gone
            EXPECT_FALSE(OpenPrompt());
        }
        EXPECT_EQ(calls, 1) << id;
        return calls == 1;
    }
    // A handler whose settings are changed before it wakes.
    static RatemeLevelHandler* MakeHandler(const std::function<void(RatemeLevelHandler&)>& configure) {
        engine::GameObject* object = engine::GameObject::Create("RatemeLevelHandler");
        // Keeps the component from waking until configure has run; the later SetActive wakes it
        // with the changed settings.
        object->SetActive(false);
        RatemeLevelHandler* handler = object->AddComponent<RatemeLevelHandler>();
        configure(*handler);
        object->SetActive(true);
        return handler;
    }
    engine::TestWorld tw;
    std::shared_ptr<engine::MemoryPrefsStore> backing = std::make_shared<engine::MemoryPrefsStore>();
    // Declared after backing because members are initialized in order and this initializer uses
    // it.
    CountingStore& store = UseCountingStore(backing);
};

// Levels 1 to 3 bring the first prompt, and repeating 3 adds nothing because the id is already
// stored. Levels 4 to 6 bring the second. Levels 7 to 9 are three new ones again, but the limit of
// two keeps the count there.
TEST_F(RatemeTest, EveryThirdNewLevelPromptsAtMostTwicePerRun) {
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->gameObject()->name, "RatemeLevelHandler");
    EXPECT_EQ(RatemeLevelHandler::GetInstance(), handler);
    // level id -> prompts shown after completing it
    const std::vector<std::pair<std::string, int>> steps = {{"1", 0}, {"2", 0}, {"3", 1}, {"3", 1}, {"4", 1},
                                                            {"5", 1}, {"6", 2}, {"7", 2}, {"8", 2}, {"9", 2}};
    for (const auto& [id, prompts] : steps) {
        Complete(handler, id);
        EXPECT_EQ(Prompts(), prompts) << "after level " << id;
    }
    EXPECT_TRUE(tw.log().Contains(" Already have target ID : 3"));
    EXPECT_EQ(engine::Prefs::GetString(RatemeLevelHandler::kNowLevelKey), "1,2,3,4,5,6,7,8,9");
    // This list stops at 6, the level of the last prompt, while the other list goes on to 9. New
    // levels are those in the other list that are missing here.
    EXPECT_EQ(engine::Prefs::GetString(RatemeLevelHandler::kPreLevelKey), "1,2,3,4,5,6");
    EXPECT_EQ(RatemeLevelHandler::PlayedLevelCount(), 9);
}

// Runs that start from stored progress or settings: each completes levels in order and checks
// the prompt count where a step names one (-1: not checked there).
struct RunCase {
    const char* name;
    const char* storedNow;  // stored ids of completed levels, when set
    // Ids already covered by an earlier prompt, which no longer count as new.
    const char* storedPre;
    std::optional<int> storedPrompts;
    bool neverAskAgain;
    std::function<void(RatemeLevelHandler&)> configure;  // set before it wakes; none: GetInstance
    // Compared once the handler exists and before any level is completed; left unset, the check is
    // skipped.
    std::optional<int> promptsAtStart;
    std::vector<std::pair<std::string, int>> steps;
    // Text the log must contain after the run, or null for no check.
    const char* logLine;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// In the first case the stored count of 2 drops to 0 at start, and 7, 8 and 9 earn one prompt. In
// the second, six levels would be enough for two prompts, but the flag keeps the count at 0. In
// the third, the stored levels 1 to 4 are ignored, so the prompt comes at 7, the third level of
// this run.
const RunCase kRunCases[] = {
    {"ARestartAllowsTwoMorePrompts", "1,2,3,4,5,6", "1,2,3,4,5,6", 2, false, nullptr, 0,
     {{"7", -1}, {"8", -1}, {"9", 1}}, nullptr},
    {"NeverAskAgainStopsEveryPrompt", nullptr, nullptr, std::nullopt, true, nullptr, std::nullopt,
     {{"1", -1}, {"2", -1}, {"3", -1}, {"4", -1}, {"5", -1}, {"6", 0}}, "Is Diable : True"},
    {"CountingOnlyThisRunIgnoresEarlierLevels", "1,2,3,4", nullptr, std::nullopt, false,
     [](RatemeLevelHandler& h) { h.countLevelOnlyCurrentPlay = true; }, std::nullopt,
     {{"5", -1}, {"6", 0}, {"7", 1}}, nullptr},
};

class RatemeRun : public RatemeTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RatemeRun, PromptsFollowWhatWasStored) {
    const RunCase& c = GetParam();
    // Everything stored is written before the handler is created, so it wakes to the same state a
    // restarted app would find.
    if (c.storedNow) engine::Prefs::SetString(RatemeLevelHandler::kNowLevelKey, c.storedNow);
    if (c.storedPre) engine::Prefs::SetString(RatemeLevelHandler::kPreLevelKey, c.storedPre);
    if (c.storedPrompts) engine::Prefs::SetInt(RatemeLevelHandler::kShowCountKey, *c.storedPrompts);
    if (c.neverAskAgain) SDKManager::Instance()->SetRatemeDisabled(true);
    RatemeLevelHandler* handler = c.configure ? MakeHandler(c.configure) : RatemeLevelHandler::GetInstance();
    if (c.promptsAtStart) {
        EXPECT_EQ(Prompts(), *c.promptsAtStart);
    }
    for (const auto& [id, prompts] : c.steps) {
        Complete(handler, id);
        if (prompts >= 0) {
            EXPECT_EQ(Prompts(), prompts) << "after level " << id;
        }
    }
    if (c.logLine) {
        EXPECT_TRUE(tw.log().Contains(c.logLine));
    }
}

// The case names become part of the test names, so they must be unique and use letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(StoredRuns, RatemeRun, ::testing::ValuesIn(kRunCases),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST_F(RatemeTest, DeferredPromptShowsAtTheNextSceneLoadAndTheCallbackRunsAtOnce) {
    // The scene has to be in the build list for the load by name further down.
    engine::SceneManager::System().SetBuild(engine::BuildSettings({"Cover"}));
    RatemeLevelHandler* handler =
        MakeHandler([](RatemeLevelHandler& h) { h.onlyShowDiaglogAfterGameCompleteMenu = false; });
    // Complete also asserts that each callback runs once, so here it shows that a deferred prompt
    // does not hold back the win panel.
    for (const char* id : {"1", "2", "3"}) Complete(handler, id);
    EXPECT_EQ(Prompts(), 0);
    // The third level raises this flag instead of opening the box. The scene load then shows the
    // prompt and lowers it again.
    EXPECT_TRUE(handler->canShowDialgoNow);
    engine::SceneManager::LoadScene("Cover");
    tw.Step(2);
    EXPECT_EQ(Prompts(), 1);
    EXPECT_FALSE(handler->canShowDialgoNow);
}

TEST_F(RatemeTest, ASceneChangeSinceTheLastLevelHoldsThePromptBack) {
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    // Records three new levels, enough for a prompt, without asking, so the scene change flag is
    // what holds it back.
    for (const char* id : {"1", "2", "3"}) handler->CompleteLevelWithoutDialog(id);
    handler->sceneChangeFlagWhileDelay = true;
    int calls = 0;
    handler->onCloseCallBack = [&] { ++calls; };
    handler->ShowRatemeDialogWithCheck();
    EXPECT_EQ(Prompts(), 0);
    // The callback must run even though no prompt appears, or the win panel would wait for an
    // answer that cannot come.
    EXPECT_EQ(calls, 1);
}

TEST_F(RatemeTest, AThrowingCallbackIsLoggedAndCleared) {
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    handler->CompleteLevel("1", [] { throw std::runtime_error("panel gone"); });
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "panel gone"));
    // The callback is dropped even though it threw, so a later close cannot run it a second time.
    EXPECT_FALSE(handler->onCloseCallBack);
}

// A leading comma is skipped, so ",5" gives one id, while an empty part between two commas is
// kept, so "1,,2" gives three.
TEST(RatemeIds, StoredIdTextReadsBack) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}}, {",5", {"5"}}, {"1,2", {"1", "2"}}, {"1,,2", {"1", "", "2"}}};
    for (const auto& [text, ids] : cases) {
        // Starts with an entry in the list to show that String2List replaces the contents rather
        // than adding to them.
        std::vector<std::string> list = {"stale"};
        RatemeLevelHandler::String2List(list, text);
        EXPECT_EQ(list, ids) << text;
    }
    EXPECT_EQ(RatemeLevelHandler::List2String({}), "");
    EXPECT_EQ(RatemeLevelHandler::List2String({"4", "10"}), "4,10");
}

TEST_F(RatemeTest, ThePromptAsksThroughTheMessageBox) {
    engine::Application::productName = "Parkway";
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    int calls = 0;
    for (const char* id : {"1", "2", "3"}) handler->CompleteLevel(id, [&] { ++calls; });
    MessageBox* prompt = OpenPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->messageText->text, "Are you enjoying Parkway ?");
    EXPECT_EQ(prompt->yesButtonText->text, "Yes");
    EXPECT_EQ(prompt->noButtonText->text, "No");
    // Levels 1 and 2 ran their callbacks at once; the one for level 3 waits behind the open
    // prompt.
    EXPECT_EQ(calls, 2);
    prompt->yesButton->Press();  // the star face takes over; the callback waits for it
    EXPECT_FALSE(prompt->messageBoxRoot->activeSelf());
    EXPECT_TRUE(prompt->starRoot->activeSelf());
    EXPECT_EQ(calls, 2);

    // What the star face's buttons do.
    handler->OnRatemeDialogClose();
    prompt->CloseMessageBox();
    // The waiting callback brings the count from 2 to 3, once, although both the dialog close and
    // the box close were called.
    EXPECT_EQ(calls, 3);

    // The one-question form closes after either answer; yes also stops later prompts.
    tw.Step();
    // Switches to the form with a single question, where yes leads straight to the store without
    // the star face.
    handler->hasTwoLevel = false;
    for (const char* id : {"4", "5", "6"}) handler->CompleteLevel(id, [&] { ++calls; });
    prompt = OpenPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->messageText->text, "Would you like to rate us?");
    engine::Application::ClearOpenedURLs();
    prompt->yesButton->Press();
    EXPECT_FALSE(OpenPrompt());
    // Levels 4 and 5 add two to the earlier three, and the answer releases the callback of level
    // 6, which makes six.
    EXPECT_EQ(calls, 6);
    EXPECT_TRUE(SDKManager::Instance()->IsRatemeDisabled());
    EXPECT_EQ(engine::Application::openedURLs(),
              std::vector<std::string>{"market://details?id=" + engine::Application::identifier});
}

}  // namespace

namespace {

TEST_F(RatemeTest, TheStarFaceCountsEachAnswerClosesOnceAndTheStoreOrNeverStopsPrompts) {
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    // The test prompts more often in one run than the limit of two seen above allows, so the limit
    // is raised.
    handler->showRatemeCountLimit = 10;
    engine::Application::ClearOpenedURLs();
    // Kept outside the lambda so that ids go on rising from case to case; a repeated id would not
    // count as a new level.
    int level = 0;
    // New levels until one prompts (at most three), yes to the question: the star face, with the
    // win panel of that level still waiting.
    auto starFace = [&](int& calls) -> StarHandler* {
        // The waiting callback refers to the caller's counter, so that counter has to live until
        // the box is closed.
        for (int i = 0; i < 3 && !OpenPrompt(); ++i) handler->CompleteLevel(std::to_string(++level), [&] { ++calls; });
        MessageBox* prompt = OpenPrompt();
        // Three new levels without a prompt mean that prompts are stopped, which the caller tests
        // for with null.
        if (!prompt) return nullptr;
        prompt->yesButton->Press();
        tw.Step();
        return prompt->starRoot->GetComponent<StarHandler>();
    };
    struct Case {
        const char* answer;
        void (StarHandler::*tap)();
        bool stopsPrompts;
    };
    const Case cases[] = {{"maybelater", &StarHandler::MaybeClicked, false},
                          {"never", &StarHandler::NeverClicked, true},
                          {"ok", &StarHandler::StarClicked, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Clears the never-ask flag the previous answer may have set; otherwise no prompt would
        // open for this case.
        SDKManager::Instance()->ResetRateme();
        int calls = 0;
        StarHandler* stars = starFace(calls);
        ASSERT_NE(stars, nullptr);
        // How many callbacks have run by now depends on how many levels it took to get a prompt,
        // so the number is read rather than assumed.
        const int before = calls;
        (stars->*c.tap)();
        EXPECT_EQ(calls, before + 1) << "the win panel's callback, once";
        EXPECT_FALSE(OpenPrompt());
        // The braces are part of the stored key as it stands. The count is read before the extra
        // maybe-later tap below, which would raise it to 2.
        EXPECT_EQ(engine::Prefs::GetInt(std::string("rating ") + c.answer + " tap times {0}"), 1);
        EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled"), c.stopsPrompts ? 1 : 0);
        tw.Step();
        int later = 0;
        // After maybe later, new levels bring the star face again; after never or a star, they
        // bring nothing.
        EXPECT_EQ(starFace(later) == nullptr, c.stopsPrompts);
        if (MessageBox* prompt = OpenPrompt()) {
            // Closes the prompt that was opened just for this check, so the next case starts with
            // no box on screen.
            prompt->starRoot->GetComponent<StarHandler>()->MaybeClicked();
            tw.Step();
        }
    }
    // The list was cleared once before the loop, so a single entry covers all three answers.
    EXPECT_EQ(engine::Application::openedURLs(),
              std::vector<std::string>{"market://details?id=" + engine::Application::identifier})
        << "only a star opens the store";
    // At least one display per case; the repeat prompt after maybe later adds to it, hence a lower
    // bound.
    EXPECT_GE(engine::Prefs::GetInt("rating display times {0}"), 3);
}

TEST_F(RatemeTest, HoveringLightsTheStarsUpToThePointer) {
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    for (const char* id : {"1", "2", "3"}) handler->CompleteLevel(id, [] {});
    MessageBox* prompt = OpenPrompt();
    ASSERT_NE(prompt, nullptr);
    prompt->yesButton->Press();
    tw.Step();
    StarHandler* stars = prompt->starRoot->GetComponent<StarHandler>();
    ASSERT_TRUE(stars->StarRoot && stars->SelectedSprite && stars->UnselectedSprite);
    engine::Transform* row = stars->StarRoot->transform();
    ASSERT_EQ(row->childCount(), 5);
    // Turns the row into text, a star for each selected sprite and a dot for any other, so a
    // failure shows the whole row at once.
    auto lit = [&] {
        std::string pattern;
        for (int i = 0; i < row->childCount(); ++i)
            pattern += row->GetChild(i)->gameObject()->GetComponent<engine::Image>()->sprite == stars->SelectedSprite
                           ? '*'
                           : '.';
        return pattern;
    };
    engine::PointerEventData pointer;
    StarButton* third = row->GetChild(2)->gameObject()->GetComponent<StarButton>();
    // Ids count from zero, so the third star has ID 2, and hovering it lights positions 0 to 2,
    // giving "***..".
    ASSERT_EQ(third->ID, 2);
    third->OnPointerEnter(pointer);
    EXPECT_EQ(lit(), "***..");
    third->OnPointerExit(pointer);
    // Leaving without a click clears the whole row, the hovered star included.
    EXPECT_EQ(lit(), ".....");
    // A click on the last star, with no hover before it, is an answer in itself: it closes the box
    // and stops later prompts.
    row->GetChild(4)->gameObject()->GetComponent<StarButton>()->OnPointerClick(pointer);
    EXPECT_FALSE(OpenPrompt());
    EXPECT_TRUE(SDKManager::Instance()->IsRatemeDisabled());
}

}  // namespace
