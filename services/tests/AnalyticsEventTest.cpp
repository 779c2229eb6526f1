/*
 * Checks the event names that AnalyticsEvent builds, its stored counters, the hold on early events
 * and the start-up of AnalyticsSington. Events end up in the static record of kits::AnalyticsSdk,
 * which the tests read back and reset. Since early events are held, most tests first move the
 * world's clock past the hold; otherwise the record would still be empty when they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "kits/analytics/AnalyticsSdk.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSington.h"
#include "services/ServicesTypes.h"

using engine::LogLevel;

namespace {

class AnalyticsEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterServicesTypes(engine::TypeRegistry::Global());
        // The record is static and outlives a test, so each one starts by clearing it.
        kits::AnalyticsSdk::Reset();
    }
    // Past the start-up hold, so events go out at once.
    void PastTheHold() { tw.StepSeconds(12, 0.5); }
    // Returns names in the order they were sent, which the hold test relies on.
    static std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const auto& e : kits::AnalyticsSdk::Events()) names.push_back(e.name);
        return names;
    }
    engine::TestWorld tw;
};

using Names = std::vector<std::string>;

TEST_F(AnalyticsEventTest, NamesAreTrimmedBlanksBecomeUnderscoresAndALeadingNonLetterGetsAPrefix) {
    PastTheHold();
    struct Case {
        std::vector<std::string> words;
        std::string sent;  // empty: nothing sent
        std::string error;
    };
    // Empty words add no separator, so "Car", "", "ByCoins" gives Car_ByCoins. Outer blanks are
    // cut and each inner one becomes an underscore: two blanks give two__words. The first
    // character is tested after that, so "3D View" becomes 3D_View and then Event_3D_View; an
    // underscore is not a letter either, which turns _x into Event__x.
    const std::vector<Case> cases = {
        {{"Unlock", "Car", "", "ByCoins", "Clicked"}, "Unlock_Car_ByCoins_Clicked", ""},
        {{"Word", ""}, "Word", ""},
        {{"  two  words  "}, "two__words", ""},
        {{"3D View"},
         "Event_3D_View",
         "Event Name Start with letter, change from 3D_View to Event_3D_View --> "},
        {{"_x"}, "Event__x", "change from _x to Event__x"},
        {{""}, "", "Error Empty Event Name. "},
        {{"", "   "}, "", "Error Empty Event Name. "},
    };
    for (const Case& c : cases) {
        // Both records are cleared for each case, so an event or error from the case before cannot
        // satisfy this one.
        kits::AnalyticsSdk::Reset();
        tw.log().Clear();
        AnalyticsEvent::LogEventName(c.words);
        EXPECT_EQ(Sent(), c.sent.empty() ? Names{} : Names{c.sent}) << c.words.front();
        if (c.error.empty())
            EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u) << c.words.front();
        else
            EXPECT_TRUE(tw.log().Contains(LogLevel::Error, c.error)) << c.words.front();
    }
}

TEST_F(AnalyticsEventTest, TheWordBuildersPutTheirWordsInOrder) {
    PastTheHold();
    AnalyticsEvent::LogItemShowEvent("Unlock Mode panel");
    AnalyticsEvent::LogItemClickEvent("Career", "Enter");
    AnalyticsEvent::LogUnlockItemSuccessEvent("Car", "ByWatch Ad");
    AnalyticsEvent::LogUnlockGameModeShowMenu("FreeMode", "ByCoins");
    AnalyticsEvent::LogUnlockGameModeClick("FreeMode", "ByCoins");
    EXPECT_EQ(Sent(),
              (Names{"Unlock_Mode_panel_Show", "Career_Enter_Clicked", "Unlock_Car_ByWatch_Ad_Success",
                     "GameModeFreeMode_ByCoins_Show_Menu", "Unlock_GameMode_FreeMode_ByCoins_Clicked"}));
}

TEST_F(AnalyticsEventTest, CountersAreKeyedByTheTemplateAndSendTheNewCount) {
    PastTheHold();
    // The count is stored under the text with {0} still in it. The three calls therefore share one
    // counter and send 1, 2 and 3 in place of {0}.
    for (int i = 0; i < 3; ++i) AnalyticsEvent::LogEventCount("rating display times {0}");
    // Without {0} in the text, the count is added at the end after an underscore.
    AnalyticsEvent::LogEventCount("PLayLevel7");
    AnalyticsEvent::LogEventCount("splashscreen", "interstitial popup times {0}");
    // An empty first word sends nothing and stores no counter, and so does an empty name on its
    // own.
    AnalyticsEvent::LogEventCount("", "interstitial popup times {0}");
    AnalyticsEvent::LogEventCount("");

    EXPECT_EQ(Sent(), (Names{"rating_display_times_1", "rating_display_times_2", "rating_display_times_3",
                             "PLayLevel7_1", "splashscreen_interstitial_popup_times_1"}));
    EXPECT_EQ(engine::Prefs::GetInt("rating display times {0}"), 3);
    EXPECT_EQ(engine::Prefs::GetInt("PLayLevel7"), 1);
    // The key joins the two words with an underscore but keeps the blanks of the template; only
    // the sent name has them replaced.
    EXPECT_EQ(engine::Prefs::GetInt("splashscreen_interstitial popup times {0}"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("_interstitial popup times {0}"));
    EXPECT_FALSE(engine::Prefs::HasKey(""));
}

TEST_F(AnalyticsEventTest, EventsOfTheFirstTenSecondsAreHeldUntilElevenSeconds) {
    tw.StepSeconds(3.2, 0.1);
    AnalyticsEvent::LogEventName("early one");
    // Held events go out at 11 s, so one logged at 3.2 s waits 11 - 3.2 = 7.8 s.
    EXPECT_TRUE(
        tw.log().Contains(LogLevel::Error, " delay 7.8s action bacause too early whill cause crash3.2"));
    tw.StepSeconds(6.3, 0.1);  // 9.5 s
    AnalyticsEvent::LogEventName("second early");
    tw.StepSeconds(1.4, 0.1);  // 10.9 s
    // At 10.9 s both held events are still waiting, though new ones are no longer held.
    EXPECT_TRUE(Sent().empty());
    AnalyticsEvent::LogEventName("past the hold");  // 10 s or more: at once
    EXPECT_EQ(Sent(), (Names{"past_the_hold"}));
    tw.StepSeconds(0.2, 0.1);  // 11.1 s
    // The event logged last is sent first, since it did not wait; the held ones follow in their
    // own order.
    EXPECT_EQ(Sent(), (Names{"past_the_hold", "early_one", "second_early"}));
}

TEST(AnalyticsSingtonTest, TheStartUpObjectSwitchesCollectionOnOnlyWhenTheServiceIsUsable) {
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    RegisterServicesTypes(engine::TypeRegistry::Global());
    for (bool usable : {true, false}) {
        kits::AnalyticsSdk::Reset();
        // Set before the world is made, so the start-up object finds this result when it runs its
        // check.
        kits::AnalyticsSdk::SetDependencyCheckResult(
            usable ? kits::DependencyStatus::Available : kits::DependencyStatus::UnavailableUpdateRequired);
        engine::TestWorld run;
        AnalyticsSington* sington = AnalyticsSington::Sington();
        // A second call must return the same object and not create another.
        EXPECT_EQ(AnalyticsSington::Sington(), sington);
        run.Step();
        // The check has to be finished before its results are read below.
        sington->WaitForDependencyCheck();
        EXPECT_EQ(sington->analyticsInitialized(), usable);
        EXPECT_EQ(kits::AnalyticsSdk::analyticsCollectionEnabled(), usable);
        EXPECT_EQ(kits::AnalyticsSdk::userId(), usable ? std::string(AnalyticsSington::kUserId) : "");
        EXPECT_EQ(run.log().Contains(LogLevel::Error, "UnavailableUpdateRequired"), !usable);
        if (usable) {
            EXPECT_EQ(kits::AnalyticsSdk::minimumSessionDuration(), std::chrono::seconds(10));
            EXPECT_EQ(kits::AnalyticsSdk::sessionTimeoutDuration(), std::chrono::minutes(30));
        }
    }
    // Leaves no user id or settings behind for tests that run later.
    kits::AnalyticsSdk::Reset();
}

TEST_F(AnalyticsEventTest, TheComponentSendsItsEventOnlyWhenSendingIsOn) {
    PastTheHold();
    auto* component = engine::GameObject::Create("button")->AddComponent<AnalyticsEvent>();
    component->LogAnalyticsEvent("Open Shop");
    // From here on this component's events are dropped, so only Open_Shop reaches the record.
    component->sendAnalyticsEvnet = false;
    component->LogAnalyticsEvent("Open Garage");
    int gated = 0;
    AnalyticsEvent::CheckLogEvent(component, [&] { ++gated; });
    // The cast gives the null the component's pointer type. A null component counts as switched
    // off, as does one with sending off, so of the three calls only the one given true runs and
    // gated ends at 1.
    AnalyticsEvent::CheckLogEvent(static_cast<const AnalyticsEvent*>(nullptr), [&] { ++gated; });
    AnalyticsEvent::CheckLogEvent(true, [&] { ++gated; });
    EXPECT_EQ(Sent(), (Names{"Open_Shop"}));
    EXPECT_EQ(gated, 1);
}

}  // namespace
