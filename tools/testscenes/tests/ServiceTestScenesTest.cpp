// The developer test scenes: each opens from the debug menu and runs headless, and their buttons
// reach the services the way the scenes bind them.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "economy/daily/CalendarDay.h"
#include "economy/daily/DailyBonusCtrl.h"
#include "economy/daily/DayItem.h"
#include "services/SDKManager.h"
#include "services/ads/AdNetworkManager.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/screens/SDKBannerAdComponent.h"
#include "tools/testscenes/AdsTestDemo.h"
#include "tools/testscenes/DailyBonusExample.h"
#include "tools/testscenes/DebugMenu.h"
#include "tools/testscenes/MessageBoxDemo.h"
#include "tools/testscenes/PromotSystemDemo.h"
#include "tools/testscenes/SDKBannarTest.h"
#include "tools/testscenes/tests/TestScenesFixture.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/scroll/ScrollableText.h"

using engine::LogLevel;

namespace {

// Adds two shortcuts to the shared fixture: finding a component by its type and pressing a button
// by its path. Press goes through the button itself, so a test that uses it also checks what the
// scene file has bound to that button.
class ServiceTestScenesTest : public TestScenesFixture {
protected:
    // The pointer belongs to the scene that is open now; after a scene change it must be looked up
    // again.
    template <class T>
    static T* Find() {
        return engine::FindObjectOfType<T>();
    }
    // A failed ASSERT leaves only this helper, not the calling test, so a missing button is
    // reported with its path and the test goes on.
    static void Press(const std::string& path) {
        engine::GameObject* g = engine::GameObject::Find(path);
        ASSERT_NE(g, nullptr) << path;
        g->GetComponent<engine::Button>()->Press();
    }
};

TEST_F(ServiceTestScenesTest, EveryTestSceneOpensFromTheMenuRunsAndLeadsBack) {
    ASSERT_TRUE(Open(DebugMenu::kSceneName));
    DebugMenu* menu = Find<DebugMenu>();
    ASSERT_NE(menu, nullptr);
    // Copied, because the menu component goes away with its scene while the loop still needs the
    // names.
    const std::vector<std::string> scenes = menu->sceneNames;
    ASSERT_EQ(menu->sceneButtons.size(), scenes.size());
    // Without a lower bound, an empty menu would pass the loop below without testing anything.
    ASSERT_GE(scenes.size(), 7u);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        // Cleared for each scene, so that Errors reports only what this scene logged.
        tw.log().Clear();
        menu = Find<DebugMenu>();
        ASSERT_NE(menu, nullptr);
        engine::GameObject* button = engine::GameObject::Find("DebugMenu/Buttons/" + scene);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetComponentInChildren<engine::Text>()->text, scene);
        button->GetComponent<engine::Button>()->Press();
        ASSERT_TRUE(StepUntil([&] { return Scene() == scene; }));
        // Long enough for delayed work to run and log its errors, such as the promotion panel,
        // which fills its controls one second after its start.
        tw.StepSeconds(2);
        // The scene's root object carries the scene's own name, and the path to its Back button
        // relies on that.
        EXPECT_NE(engine::GameObject::Find(scene), nullptr);
        for (const std::string& error : Errors()) {
            // The video page writes its folder scan to the error log on purpose, and analytics
            // events this early say that they wait.
            const bool expected = error.rfind("ScanVideoFile: ", 0) == 0 || error.find("too early") != std::string::npos;
            EXPECT_TRUE(expected) << error;
        }
        Press(scene + "/Back");
        ASSERT_TRUE(StepUntil([&] { return Scene() == DebugMenu::kSceneName; }));
        tw.Step();
    }
}

TEST_F(ServiceTestScenesTest, TheMenuOpensOnlyItsOwnScenesAndNoPlayerScreenLeadsToIt) {
    ASSERT_TRUE(Open(DebugMenu::kSceneName));
    // Called directly, since the refusal has to come from Open itself and not from a missing
    // button.
    Find<DebugMenu>()->Open("Cover");
    // Gives a wrongly accepted load time to show before the scene name is checked.
    tw.Step(2);
    EXPECT_EQ(Scene(), DebugMenu::kSceneName);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Cover is not a test scene of this menu"));

    // The scene files are searched as plain text, so a mention counts wherever it stands: in a
    // binding, a link or an object name.
    for (const char* shipped : {"Spalsh_QRT", "Cover", "Loading", "ingame", "Garage", "SceneSelect"}) {
        std::ifstream in(engine::Resources::Root() / "Scenes" / (std::string(shipped) + ".json"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be read gives an empty text, in which the two searches below would
        // find nothing and pass.
        ASSERT_FALSE(text.empty()) << shipped;
        EXPECT_EQ(text.find(DebugMenu::kSceneName), std::string::npos) << shipped;
        EXPECT_EQ(text.find("DeleteAllStoredSettings"), std::string::npos) << shipped;
    }
}

TEST_F(ServiceTestScenesTest, DeletingEveryStoredSettingNeedsTheSpelledOutConfirmation) {
    ASSERT_TRUE(Open("SDKDemoScene"));
    SDKDemoScene* demo = Find<SDKDemoScene>();
    ASSERT_NE(demo, nullptr);
    // The witness value: it must survive each refusal and vanish with the accepted call at the
    // end.
    engine::Prefs::SetInt("UserData_money", 1234);
    // Among these are the right words in lower case and the right phrase with a leading blank, so
    // neither case nor blanks are forgiven.
    for (const std::string refused : {"", "yes", "delete all stored settings", " DELETE ALL STORED SETTINGS"}) {
        tw.log().Clear();
        EXPECT_FALSE(demo->DeleteAllStoredSettings(refused)) << refused;
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "DeleteAllStoredSettings refused")) << refused;
        EXPECT_EQ(engine::Prefs::GetInt("UserData_money", 0), 1234) << refused;
    }
    // A scene binding without an argument is refused too, and no button of the scene has it.
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find("SDKDemoScene");
    ASSERT_NE(type, nullptr);
    // Looked up by name, the way a scene binding reaches it, so the calls below go through
    // DeleteAllStoredSettingsBound.
    const auto* method = type->FindMethod("DeleteAllStoredSettings");
    ASSERT_NE(method, nullptr);
    method->call(demo, engine::MethodArg{});
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money", 0), 1234);
    std::ifstream in(engine::Resources::Root() / "Scenes" / "SDKDemoScene.json");
    const std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(scene.find("DeleteAllStoredSettings"), std::string::npos);

    // The same reflected method deletes once the phrase is right, which shows that the refused
    // call above failed on its argument and not on a dead binding.
    method->call(demo, engine::MethodArg{std::string(SDKDemoScene::kDeleteConfirmation)});
    EXPECT_FALSE(engine::Prefs::HasKey("UserData_money"));
}

TEST_F(ServiceTestScenesTest, TheLevelIndexFieldSetsTheRunCounter) {
    struct Case {
        const char* text;
        int count;
    };
    // "7x" starts with a number but does not end with it, and "99999999999" is beyond the range of
    // int; both count as no number. A minus sign is accepted.
    for (const Case& c : {Case{"7", 7}, Case{"abc", 0}, Case{"", 0}, Case{"7x", 0}, Case{"-3", -3},
                          Case{"99999999999", 0}}) {
        SDKDemoScene::count = 42;
        EXPECT_EQ(SDKDemoScene::ParseCount(c.text), c.count) << c.text;
    }
    // Set before the scene opens, because the panel's Start copies the counter into the field.
    SDKDemoScene::count = 0;
    ASSERT_TRUE(Open("SDKDemoScene"));
    auto* field = engine::GameObject::Find("SDKDemoScene/LevelIndexInput")->GetComponent<engine::InputField>();
    EXPECT_EQ(field->text(), "0");  // shows the counter at start
    field->SetText("7");
    // Called by hand, so the check does not depend on the field sending a change event.
    Find<SDKDemoScene>()->LevelIndexChange();
    EXPECT_EQ(SDKDemoScene::count, 7);
}

TEST_F(ServiceTestScenesTest, TheCounterPicksTheInterstitialAndAnEmptyGameSceneNameMatchesEveryScene) {
    ASSERT_TRUE(Open("SDKGameScene"));  // its panel names itself as the game scene
    // No button was pressed: this request comes from the panel's Awake, which found its game-scene
    // name in the name of the open scene.
    EXPECT_TRUE(tw.log().Contains("--> ad type :InterstitialAd, "));
    // Switched off so that the log can show ShowAd passing on the manager's own setting, seen
    // below as False.
    SDKManager::Instance()->showHouseAdWhileNoInterstitialAds = false;
    SDKDemoScene::count = 1;
    tw.log().Clear();
    Find<SDKDemoScene>()->ShowAd();
    EXPECT_TRUE(tw.log().Contains("--> ad type :InterstitialHouseAd, "));
    EXPECT_TRUE(tw.log().Contains("autoDetectAdStateAndChangeType:False"));

    // The menu scene's own panel names another game scene: no ad when it is made.
    tw.log().Clear();
    ASSERT_TRUE(Open("SDKDemoScene"));
    EXPECT_FALSE(tw.log().Contains("ShowInterstitialAds : "));
    // An empty name is part of every scene name.
    auto* extra = engine::GameObject::Create("extra")->AddComponent<SDKDemoScene>();
    (void)extra;
    // No step is needed, since the new component's Awake has already run inside AddComponent. Its
    // gameScenName was never set.
    EXPECT_TRUE(tw.log().Contains("ShowInterstitialAds : "));
}

TEST_F(ServiceTestScenesTest, AnalyticsEventsCountUpAndEachStartReportsTheCounter) {
    // Events sent too early only wait, so the test first moves past that time; otherwise the list
    // below could not be compared in order.
    PastTheAnalyticsHold();
    ASSERT_TRUE(Open("SDKDemoScene"));
    auto* level = engine::GameObject::Find("SDKDemoScene/LevelInput")->GetComponent<engine::InputField>();
    level->SetText("Tapped");
    Press("SDKDemoScene/TestAnalytics");
    Press("SDKDemoScene/TestAnalytics");
    // Two presses raise the counter from 0 to 2, one for each event.
    EXPECT_EQ(SDKDemoScene::count, 2);
    Press("SDKDemoScene/Reload");
    // Four events are due: one from the first Start, two from the presses and one from the Start
    // after the reload.
    ASSERT_TRUE(StepUntil([&] { return kits::AnalyticsSdk::Events().size() >= 4; }));
    std::vector<std::pair<std::string, std::int64_t>> sent;
    // An event without a parameter gets -1, which no wanted entry has, so it would show up as a
    // difference.
    for (const auto& e : kits::AnalyticsSdk::Events())
        sent.emplace_back(e.name, e.parameter ? e.parameter->second : -1);
    // The name is sent as "Change Scene" and arrives with an underscore. The last entry reports 2,
    // which proves that the counter outlived the reload.
    const std::vector<std::pair<std::string, std::int64_t>> wanted = {
        {"Change_Scene", 0}, {"Tapped", 1}, {"Tapped", 2}, {"Change_Scene", 2}};
    EXPECT_EQ(sent, wanted);
    EXPECT_EQ(kits::AnalyticsSdk::Events()[1].parameter->first, "Count:");
}

TEST_F(ServiceTestScenesTest, RateMeAndTimeScaleButtons) {
    ASSERT_TRUE(Open("SDKDemoScene"));
    Press("SDKDemoScene/TriggerComplete");
    tw.Step();
    // ShowWinmenuButton writes this line, and here it is reached only through the callback handed
    // to CompleteLevel.
    EXPECT_TRUE(tw.log().Contains("Show Winmenu Buttons"));

    auto* scale = engine::GameObject::Find("SDKDemoScene/TimeScale")->GetComponent<engine::Text>();
    Press("SDKDemoScene/Freeze");
    // The text is written in the panel's Update, so the new scale shows only after a frame.
    tw.Step();
    EXPECT_EQ(scale->text, "0");
    Press("SDKDemoScene/Normal");
    tw.Step();
    EXPECT_EQ(scale->text, "1");

    // Set first, so that the reset has something to undo.
    SDKManager::Instance()->SetRatemeDisabled(true);
    Press("SDKDemoScene/ResetShowRateme");
    EXPECT_FALSE(SDKManager::Instance()->IsRatemeDisabled());
}

TEST_F(ServiceTestScenesTest, EachMessageBoxAnswerShowsWhatWasPressed) {
    ASSERT_TRUE(Open("MessageBoxDemo"));
    // The answer is a pointer to a member, so a row can name a button before any box exists;
    // box->*c.answer then picks that button from the open box.
    struct Case {
        const char* open;
        const char* question;
        engine::Ref<engine::Button> MessageBox::*answer;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"Tip", "this is a tip!", &MessageBox::okButton, "You click Ok"},
        {"YesNo", "Do you want to have a test!", &MessageBox::yesButton, "You click Yes"},
        {"YesNo", "Do you want to have a test!", &MessageBox::noButton, "You click No"},
        {"Options", "Which one would you choose?", &MessageBox::yesButton, "You choose Die"},
        {"Options", "Which one would you choose?", &MessageBox::noButton, "You choose Live"},
        {"Options", "Which one would you choose?", &MessageBox::cancelButton, "You just give up!"},
    };
    // From the second case on, the box with the last answer is still up, so opening a question
    // must also replace what it shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open) + " " + c.shown);
        Press(std::string("MessageBoxDemo/") + c.open);
        MessageBox* box = MessageBox::Instance();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->messageText->text, c.question);
        (box->*c.answer)->Press();
        tw.Step();
        EXPECT_EQ(MessageBox::Instance(), box);  // the box stays up with the answer
        EXPECT_EQ(box->messageText->text, c.shown);
        EXPECT_EQ(box->okButtonText->text, "Get it");
    }
}

TEST_F(ServiceTestScenesTest, OneDayLaterStepsTheStoredClaimDayBack) {
    ASSERT_TRUE(Open("MessageBoxDemo"));
    const int today = static_cast<int>(CalendarToday());
    // Set to 1 before each press, so that the 0 read afterwards must come from the press.
    engine::Prefs::SetInt("HasGotReward", 1);
    Press("MessageBoxDemo/OneDayLater");
    // The first press leaves today as the stored day and the second one today - 1. The fallback -1
    // would reveal a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("NowDay", -1), today);
    EXPECT_EQ(engine::Prefs::GetInt("HasGotReward", -1), 0);
    engine::Prefs::SetInt("HasGotReward", 1);
    Press("MessageBoxDemo/OneDayLater");
    EXPECT_EQ(engine::Prefs::GetInt("NowDay", -1), today - 1);
    EXPECT_EQ(engine::Prefs::GetInt("HasGotReward", -1), 0);
    EXPECT_TRUE(tw.log().Contains("OneDayLater"));
}

// The daily button opens the older five-day window, where the visit is the claim; stepping the
// stored day back with "OneDayLater" lets the next visit take the following day.
TEST_F(ServiceTestScenesTest, TheDailyButtonOpensTheFiveDayWindowAndEachStepBackClaimsTheNextDay) {
    ASSERT_TRUE(Open("MessageBoxDemo"));
    const int today = static_cast<int>(CalendarToday());
    // Only entries from this index on are judged at the end, so whatever opening the scene logged
    // does not count.
    const size_t before = tw.log().Entries().size();
    // Plays one whole visit, from opening the window to closing it. The argument is the day's
    // index from 0 to 4, which also picks the item in the list. A failed ASSERT ends only this
    // visit.
    const auto visit = [&](int expected) {
        SCOPED_TRACE("visit for day " + std::to_string(expected));
        Press("MessageBoxDemo/DailyOpen");
        tw.Step();
        DailyBonusCtrl* window = Find<DailyBonusCtrl>();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->list.size(), 5u);
        for (const auto& item : window->list) {
            ASSERT_TRUE(item && item->day && item->image && item->hasImage && item->money);
            EXPECT_EQ(item->transform()->parent()->parent()->parent(), window->transform());
        }
        EXPECT_EQ(window->transform()->localPosition().y, -10000.0f);  // slides in a second later
        // Slightly more than the one-second delay, so the window has reached its place.
        tw.StepSeconds(1.1f);
        EXPECT_EQ(window->transform()->localPosition().y, 0.0f);
        // The fallbacks -99 and -1 match no valid value, so a missing key fails the check.
        EXPECT_EQ(engine::Prefs::GetInt(DailyBonusCtrl::kShownDayKey, -99), expected);
        EXPECT_EQ(engine::Prefs::GetInt(DailyBonusCtrl::kClaimDayKey, -1), today);
        DayItem* claimed = window->list[static_cast<size_t>(expected)].get();
        EXPECT_EQ(claimed->day->text, "TODAY");
        ASSERT_TRUE(window->closeButton);
        // The close button appears only after a further wait, so the player cannot leave before
        // the claim has been shown.
        EXPECT_FALSE(window->closeButton->activeSelf());
        tw.StepSeconds(1.1f);
        EXPECT_TRUE(window->closeButton->activeSelf());
        // The amount grows by 100 a day: index 0 shows "+100" and index 1 shows "+200".
        EXPECT_EQ(claimed->money->text, "+" + std::to_string(100 * (expected + 1)));
        // Each item shows exactly one of its two pictures. For index 1, items 0 and 1 show
        // hasImage, while 2, 3 and 4 still show image.
        for (int k = 0; k < 5; ++k) {
            const bool taken = k <= expected;
            EXPECT_EQ(window->list[static_cast<size_t>(k)]->hasImage->gameObject()->activeSelf(), taken) << k;
            EXPECT_EQ(window->list[static_cast<size_t>(k)]->image->gameObject()->activeSelf(), !taken) << k;
        }
        EXPECT_EQ(window->closeButton->name, "Close");
        window->closeButton->GetComponent<engine::Button>()->Press();
        tw.Step(2);
        // The old window and its items must be gone, or the next visit could find them instead of
        // its own.
        EXPECT_EQ(Find<DailyBonusCtrl>(), nullptr);
        EXPECT_EQ(Find<DayItem>(), nullptr);
    };
    visit(0);
    // Stepping back twice stores yesterday as the last visit: the next visit is the following day.
    Press("MessageBoxDemo/OneDayLater");
    Press("MessageBoxDemo/OneDayLater");
    visit(1);
    // The template loads and runs without a missing type, reference or clip.
    const auto& entries = tw.log().Entries();
    // Even a single warning or error since the scene was opened fails the test, and its message is
    // printed.
    for (size_t i = before; i < entries.size(); ++i) EXPECT_EQ(entries[i].level, LogLevel::Info) << entries[i].message;
}

TEST_F(ServiceTestScenesTest, TheAdConsoleShowsTheWrappersTraceAndTheReward) {
    ASSERT_TRUE(Open("AdsTestDemo"));
    AdsTestDemo* demo = Find<AdsTestDemo>();
    AdNetworkManager* ads = AdNetworkManager::Instance();
    ASSERT_TRUE(demo && ads && demo->console);
    // The toggle must start from the wrapper's own flag, whatever its value.
    EXPECT_EQ(engine::GameObject::Find("AdsTestDemo/NetworkDebug")->GetComponent<engine::Toggle>()->isOn(),
              ads->showDebugLog);

    engine::GameObject::Find("AdsTestDemo/NetworkDebug")->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(ads->showDebugLog);
    Press("AdsTestDemo/Validate");
    // A reference, not a copy, so later checks see the lines that the console adds.
    const auto& lines = demo->console->messages;
    // The console's text with its colour tags and wrapping undone.
    const auto shown = [&] {
        // Each line loses its opening tag, up to the first '>', and its closing tag. A line that
        // starts with four blanks continues the one before it and is joined on without them; any
        // other line starts with a line break. A message that was wrapped can so be found in one
        // piece.
        std::string text;
        for (std::string line : lines) {
            line = line.substr(line.find('>') + 1);
            line = line.substr(0, line.rfind("</color>"));
            text += line.rfind("    ", 0) == 0 ? line.substr(4) : "\n" + line;
        }
        return text;
    };
    const auto numbered = [&](const std::string& text) { return shown().find("--> " + text) != std::string::npos; };
    EXPECT_TRUE(numbered("AdNetworkManager.validateIntegration"));
    // The numbering starts at 0. The line break in front is the one that shown puts before each
    // new message.
    EXPECT_EQ(shown().rfind("\n0--> ", 0), 0u);

    engine::GameObject::Find("AdsTestDemo/AutoRefetch")->GetComponent<engine::Toggle>()->SetIsOn(false);
    EXPECT_FALSE(ads->autoRefetchWhileFetchFail);

    // The press has to wait until a reward ad reports that it is ready.
    ASSERT_TRUE(StepUntil([] { return AdNetworkManager::IsRewardAdReady(); }, 5));
    Press("AdsTestDemo/RewardVideo");
    ASSERT_TRUE(StepUntil([&] {
        return numbered("OnRewardAdCompleted");
    }, 10));

    // Once the panel is off, the wrapper's lines no longer reach it.
    demo->SetEnabled(false);
    const std::size_t before = lines.size();
    // The same call filled the console earlier in this test, so an unchanged line count shows that
    // the disabled panel no longer listens.
    ads->validateIntegration();
    EXPECT_EQ(lines.size(), before);
}

TEST_F(ServiceTestScenesTest, TheBannerListsChangeTheBannerAndAnUnknownValueChangesNothing) {
    ASSERT_TRUE(Open("AdsTestDemo"));
    SDKBannarTest* test = Find<SDKBannarTest>();
    ASSERT_TRUE(test && test->bannerLoader);
    DropDownItem* sizes = test->bannerSizeTypeItemList.at(0).get();
    EXPECT_EQ(sizes->itemList, (std::vector<std::string>{"SmartBanner", "Banner"}));
    // Nothing has been chosen yet, so these three values come from the component's options, which
    // InitFoldItems put into the lists.
    EXPECT_EQ(sizes->Value(), "Banner");
    EXPECT_EQ(test->positionTypeItemList.at(0)->Value(), "BOTTOM");
    EXPECT_EQ(test->bannerPromotOptionTypeItemList.at(0)->Value(), "None");

    // SetValue runs the listener added by InitFoldItems, so these checks cover the whole way from
    // the list to the component's option.
    sizes->SetValue("SmartBanner");
    EXPECT_EQ(test->bannerLoader->ShowOption.Size, PromotBannerType::SmartBanner);
    test->positionTypeItemList.at(0)->SetValue("TOP");
    EXPECT_EQ(test->bannerLoader->ShowOption.Position, AdBannerPosition::TOP);
    test->bannerPromotOptionTypeItemList.at(0)->SetValue("ForcePromotBanner");
    EXPECT_EQ(test->bannerLoader->promotBannerOption, SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner);

    // A value that is no size name leaves the size as it is (the drop-down logs the failure).
    tw.log().Clear();
    sizes->itemList.push_back("Huge");
    // Written straight into the field, which bypasses SetValue and its listeners; the handler is
    // then called by hand with a text that cannot be parsed.
    sizes->_value = "Huge";
    test->ChangeBannerSizeType(sizes);
    EXPECT_EQ(test->bannerLoader->ShowOption.Size, PromotBannerType::SmartBanner);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Parse Value(Huge)"));
}

TEST_F(ServiceTestScenesTest, ThePromotionPanelFillsItsListsAndSendsTheMailLink) {
    ASSERT_TRUE(Open("PromotSystemDemo"));
    PromotSystemDemo* demo = Find<PromotSystemDemo>();
    ASSERT_NE(demo, nullptr);
    // Past kInitItemsDelay, which is one second; before that the lists have not been filled.
    tw.StepSeconds(1.5);  // the lists fill a second after the start
    EXPECT_EQ(demo->bannerType->Value(), "Banner");
    EXPECT_EQ(demo->bannerPosition->Value(), "TOP");
    EXPECT_FALSE(demo->platform->itemList.empty());

    demo->bannerPosition->SetValue("BOTTOM");
    EXPECT_EQ(demo->bannerAdItem->ShowOption.Position, AdBannerPosition::BOTTOM);

    auto* input = engine::GameObject::Find("PromotSystemDemo/BundleInput")->GetComponent<engine::InputField>();
    input->SetText("com.parkway.other");
    Press("PromotSystemDemo/AddBundle");
    Press("PromotSystemDemo/AddBundle");  // once only
    // Two presses with the same text add one entry, placed after the bundle that was already
    // there.
    EXPECT_EQ(demo->bundleDrowDown->itemList,
              (std::vector<std::string>{"com.parkway.game", "com.parkway.other"}));
    demo->bundleDrowDown->SetValue("com.parkway.other");
    // Choosing an entry has to reach the promotion client, not just change the text of the list.
    EXPECT_EQ(demo->manager->bundle(), "com.parkway.other");

    // Emptied first, so that the exact comparison below sees only the link opened by this press.
    engine::Application::ClearOpenedURLs();
    Press("PromotSystemDemo/SendEmail");
    EXPECT_EQ(engine::Application::openedURLs(), (std::vector<std::string>{"mailto:dev@parkway.invalid"}));
    EXPECT_TRUE(tw.log().Contains("SendEmail:mailto:dev@parkway.invalid --> Time "));

    tw.log().Clear();
    Press("PromotSystemDemo/ListNow");
    // The text True at the end is the argument bound to the button, so this press takes the forced
    // time-out path and reports it as an error.
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "MoreGameList_ShowAndCheck,  forceTimeOutTrue"));
}

}  // namespace
