/*
 * Checks the promotion protocol at three levels: signatures against fixed vectors, the JSON of
 * requests and replies, and whole exchanges with a fake HTTPS server. In an exchange a coroutine
 * runs on a host object, the test steps the world until a callback fires, and an Outcome keeps
 * what the callbacks reported. The exchanges share the connector's static state, above all the
 * flag for a request in flight, so many tests end by checking that it is clear.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/routine/RoutineHandle.h"
#include "services/promotion/protocol/JsonCustom.h"
#include "services/promotion/protocol/ServerConnector.h"
#include "services/promotion/tests/FakePromotServer.h"

namespace {

using namespace PromotSystem;
using promot_test::FakePromotServer;
using promot_test::Reply;
using promot_test::StepUntil;

// Empty on purpose: the requests are coroutines and need a script to run on.
class RoutineHost : public engine::Script {};

// Outcome of one exchange, as its two callbacks report it.
struct Outcome {
    // Counters rather than booleans, so a callback that fires twice is noticed.
    int successes = 0;
    std::vector<std::string> failures;
    std::optional<PromotResponseBodyPromotFlag> flag;
    // True after the first callback of either kind. It can't tell whether another will follow, so
    // tests that care keep stepping and check again.
    bool done() const { return successes + static_cast<int>(failures.size()) > 0; }
};

// The callbacks hold a reference to the Outcome, which must therefore outlive the request.
SuccessCallback<PromotResponseBodyPromotFlag> OnFlag(Outcome& o) {
    return [&o](PromotResponseBodyPromotFlag r) {
        ++o.successes;
        o.flag = std::move(r);
    };
}
FailCallback OnFail(Outcome& o) {
    return [&o](const std::string& text) { o.failures.push_back(text); };
}

TEST(PromotSignature, MatchesVectorsComputedApart) {
    // From services/promotion/tests/signature_vectors.py (Python's hashlib).
    struct Case {
        const char* body;
        const char* timestamp;
        const char* sign;
    };
    // The first two bodies differ only by a space inside a value and share one signature, so
    // spaces don't count in signing, even within texts. The others cover multi-byte UTF-8, a
    // timestamp one above the largest signed 32-bit value, a negative timestamp, two spaces in a
    // row and an empty body.
    const Case cases[] = {
        {R"({"bundle":"com.parkway.game","platform":"0"})", "1767000000",
         "fef99fd65511466134dff05549bfc29296af44c2"},
        {R"({"bundle":"com.park way.game","platform":"0"})", "1767000000",
         "fef99fd65511466134dff05549bfc29296af44c2"},
        {"{\"name\":\"Caf\xc3\xa9 \xc3\x9c"
         "ber \xe9\xa7\x90\xe8\xbb\x8a\"}",
         "1767225600", "7f3046dcc51466e12077fb3795154801d274c569"},
        {"{\"name\":\"\xf0\x9f\x98\x80 \xf0\x9f\x9a\x8c\"}", "2147483648",
         "2338ea14d86cea60e10e5295821696d679dba97f"},
        {R"({"a":"x  y"})", "-1", "dedd0cffed80545c2c70354de6751fc775649402"},
        {"", "0", "bd1b2e7834b0cbb7f45b765acd90b7c92498c07f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServerConnector::GetSign(c.timestamp, c.body, FakePromotServer::kSecret,
                                           FakePromotServer::kAppKey),
                  c.sign)
            << c.body;
    // Key order inside the body and the order of the pieces don't matter, by construction.
    EXPECT_EQ(ServerConnector::GetSign("5", R"({"b":"2","a":"1"})", "s", "k"),
              ServerConnector::GetSign("5", R"({"a":"1", "b":"2"})", "s", "k"));
}

TEST(PromotJson, BodiesAreCompactWithDecimalTextsInFieldOrder) {
    using T = PromotResourceType;
    // The platform is written as the enumerator's number in quotes, and Unknown becomes "-1"
    // instead of being left out.
    EXPECT_EQ(JsonCustom::ToJson(PromotRequestBodyGameKey("com.parkway.game", PromotPlatformType::Unknown)),
              R"({"bundle":"com.parkway.game","platform":"-1"})");
    // Resource types keep the order given, 4 before 0, and page, like them, is written as text.
    EXPECT_EQ(JsonCustom::ToJson(PromotRequestBodyResourceTypeAndPage("b", PromotPlatformType::IOS, 3,
                                                                      {T::ShortVideo, T::Icon})),
              R"({"bundle":"b","platform":"1","resource_type":["4","0"],"page":"3"})");
    PromotRequestBodyGameResourceList list;
    list.game_ids.emplace_back("g1", std::vector<T>{T::InterstitialHouseAd});
    EXPECT_EQ(JsonCustom::ToJson(list), R"({"game_ids":[{"game_id":"g1","resource_type":["1"]}]})");
    EXPECT_EQ(JsonCustom::ToJson(PromotEventBodyClientDevice("b", PromotPlatformType::Android, "dev")),
              R"({"bundle":"b","platform":"0","device_id":"dev"})");
    auto ids = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"r1"});
    // The entry shares ownership of the id list and doesn't copy it, so the list is read when
    // ToJson runs. That is why "r2", added after the entry was made, still appears.
    PromotEventBodyDeviceAndPromotIds events("dev", {PromotEventBodyPromotIDs("g1", ids)});
    ids->push_back("r2");  // the entry refers to the card's list
    EXPECT_EQ(JsonCustom::ToJson(events),
              R"({"device_id":"dev","info":[{"game_id":"g1","resource_ids":["r1","r2"]}]})");
    // Quotes are escaped while UTF-8 bytes pass through unchanged, and an empty device id is still
    // written as a field.
    EXPECT_EQ(
        JsonCustom::ToJson(PromotEventBodyClientDevice("Caf\xc3\xa9 \"q\"", PromotPlatformType::Android, "")),
        "{\"bundle\":\"Caf\xc3\xa9 \\\"q\\\"\",\"platform\":\"0\",\"device_id\":\"\"}");
}

TEST(PromotJson, RepliesKeepDeclaredTypesAndIgnoreTheRest) {
    const auto games = JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(R"({"code":"0000","inner_games":[
        {"name":"A &amp; B &amp; C","game_id":"7","rating_value":4,"interstitial":true,"install":" 10 - 50",
         "resources":[{"resource_id":"r","resource_type":2,"name":"x.jpg","md5":"m"},
                      {"resource_id":"s","resource_type":"2"}],"extra":{"deep":[1]}},
        {"name":"Plain","game_id":5,"rating_value":"4.5","interstitial":"yes"}]})");
    // Unknown fields such as "extra", missing lists and values of the wrong type don't make
    // parsing fail.
    ASSERT_TRUE(games.has_value());
    auto record = *games;
    // Called on a copy before the lists are used, as the reply has no ext_games at all.
    record.CheckAndFixNullError();
    ASSERT_EQ(record.inner_games.size(), 2u);
    EXPECT_TRUE(record.ext_games.empty());
    const auto& a = *record.inner_games[0];
    // Both entities in the name are decoded, not just the first.
    EXPECT_EQ(a.name, "A & B & C");
    // A whole number is accepted for the rating and shown with one decimal.
    EXPECT_EQ(a.GetRatingValueShowString(), "(4.0)");
    // The leading space is dropped and only the lower end of " 10 - 50" is shown.
    EXPECT_EQ(a.GetInstallCountShowString(), "(10)");
    // A missing count gives an empty text, not empty brackets.
    EXPECT_EQ(a.GetRatingCountShowString(), "");
    EXPECT_TRUE(a.IsFreeDownload());
    ASSERT_EQ(a.resources.size(), 2u);
    EXPECT_EQ(a.resources[0].resource_type, PromotResourceType::RectangleHouseAd);
    // Type 2, id "r" and the extension of "x.jpg" give "2_r.jpg"; the rest of the served name
    // isn't used.
    EXPECT_EQ(a.resources[0].GetCacheFileName(), "2_r.jpg");
    EXPECT_EQ(a.resources[1].resource_type, PromotResourceType::Icon);  // a text type is not a type
    const auto& plain = *record.inner_games[1];
    EXPECT_EQ(plain.name, "Plain");
    EXPECT_EQ(plain.game_id, "");  // a number is not an id text
    // The rating "4.5" came as text, so the field keeps its default of 0 and isn't converted. In
    // the same way "yes" leaves the flag below false.
    EXPECT_EQ(plain.rating_value, 0.0);
    EXPECT_FALSE(plain.interstitial);

    engine::LogCapture log;
    // Starts as true so that the false checked below must have been set by the call.
    bool ok = true;
    EXPECT_FALSE(JsonCustom::ToObject<PromotResponseBodyPromotFlag>("{\"code\":", ok).has_value());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "JsonTo PromotSystem::PromotResponseBodyPromotFlag Error:{\"code\":"));
    // Valid JSON, but an array where an object is expected, so no record results.
    EXPECT_FALSE(JsonCustom::ToObject<PromotResponseBodyMessage>("[1,2]").has_value());
}

// Gives each test a fresh world, fake server and host object. RequestFlag only starts an exchange,
// while FlagWith runs one to its end against a chosen reply.
class ServerConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
        ASSERT_TRUE(server_.https.port() > 0);
    }
    // The digest hook is static, so one left set would break signing in the tests that follow.
    void TearDown() override { ServerConnector::sha1ForTests = nullptr; }

    engine::RoutineHandle RequestFlag(Outcome& o) {
        return host_->StartCoroutine(ServerConnector::RequestGamePromotFlag(
            "com.parkway.game", PromotPlatformType::Android, OnFlag(o), OnFail(o)));
    }
    // Replaces the flag reply, sends one request and returns after its first callback. The
    // override stays in place for later requests until it is replaced or cleared.
    Outcome FlagWith(Reply reply) {
        {
            std::lock_guard lock(server_.mutex);
            // The reply is captured by value because the handler outlives this call.
            server_.overrides["/game/promote/enable"] = [reply](const std::string&) { return reply; };
        }
        Outcome o;
        RequestFlag(o);
        // The wait comes before the return because the callbacks write to this local Outcome.
        EXPECT_TRUE(StepUntil(world_, [&] { return o.done(); }));
        EXPECT_FALSE(ServerConnector::inActioning());
        return o;
    }

    engine::TestWorld world_;
    FakePromotServer server_;
    RoutineHost* host_ = nullptr;
};

TEST_F(ServerConnectorTest, SignedFlagRequestSucceedsAndLogsNoSecrets) {
    // Debug output is switched on for this exchange so that the scan of the log below has
    // something to find.
    PromotDebug::SetDebug(true);
    Outcome o;
    RequestFlag(o);
    // True before the world has taken a step: the flag is set while the coroutine is being
    // started.
    EXPECT_TRUE(ServerConnector::inActioning());
    ASSERT_TRUE(StepUntil(world_, [&] { return o.done(); }));
    PromotDebug::SetDebug(false);
    EXPECT_FALSE(ServerConnector::inActioning());
    ASSERT_EQ(o.successes, 1);
    EXPECT_TRUE(o.flag->enable_promote_other);
    EXPECT_EQ(o.flag->ToString(), "{0000,ok}");

    const auto received = server_.ReceivedOn("/game/promote/enable");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].signatureValid);
    EXPECT_EQ(received[0].body, R"({"bundle":"com.parkway.game","platform":"0"})");
    const long long stamp = std::stoll(received[0].timestamp);
    // The signed timestamp is in seconds and must lie within a minute of the connector's present
    // time.
    EXPECT_NEAR(static_cast<double>(stamp), static_cast<double>(std::stoll(ServerConnector::GetTimeStamp())),
                60.0);

    EXPECT_TRUE(world_.log().Contains("Start Connect:https://127.0.0.1:"));
    // Goes through the entire log, not just the line about the connection, looking for the key,
    // the secret and the signature parameter.
    for (const auto& entry : world_.log().Entries()) {
        EXPECT_EQ(entry.message.find(FakePromotServer::kAppKey), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(FakePromotServer::kSecret), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("sign="), std::string::npos) << entry.message;
    }
}

TEST_F(ServerConnectorTest, EveryFailureReplyReachesTheFailureCallbackOnce) {
    struct Case {
        const char* name;
        Reply reply;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"server error", {500, "oops", "", 0}, "www.Error:HTTP/1.1 500 Internal Server Error www.Text oops"},
        {"bad json", {200, "{not json", "", 0}, " www.Text {not json"},
        {"code 0", {200, R"({"code":"0"})", "", 0}, R"( www.Text {"code":"0"})"},
        {"code 00000", {200, R"({"code":"00000"})", "", 0}, R"( www.Text {"code":"00000"})"},
        {"no code", {200, R"({"msg":"x"})", "", 0}, R"( www.Text {"msg":"x"})"},
        {"code 2001",
         {200, R"({"code":"2001","msg":"no game"})", "", 0},
         R"( www.Text {"code":"2001","msg":"no game"})"},
        {"redirect", {302, "", "https://127.0.0.1:1/elsewhere", 0}, "www.Error:HTTP/1.1 302 Found www.Text "},
        {"huge",
         {200, std::string(3 << 20, ' '), "", 0},
         "www.Error:Reply larger than 2097152 bytes www.Text "},
    };
    for (const Case& c : cases) {
        const Outcome o = FlagWith(c.reply);
        EXPECT_EQ(o.successes, 0) << c.name;
        ASSERT_EQ(o.failures.size(), 1u) << c.name;
        EXPECT_EQ(o.failures[0], c.expected) << c.name;
    }
    // Malformed JSON is also logged as an error with the name of the expected type.
    EXPECT_TRUE(
        world_.log().Contains(engine::LogLevel::Error, "JsonTo PromotSystem::PromotResponseBodyPromotFlag"));
}

TEST_F(ServerConnectorTest, WrongSignatureAndSlowServerFail) {
    // Without overrides the fake server answers by its own rules, which include checking the
    // signature.
    server_.overrides.clear();
    PromotServerSettings::Current().appSecretId = "00000000000000000000000000000000";
    Outcome wrong;
    RequestFlag(wrong);
    ASSERT_TRUE(StepUntil(world_, [&] { return wrong.done(); }));
    ASSERT_EQ(wrong.failures.size(), 1u);
    EXPECT_EQ(wrong.failures[0], R"( www.Text {"code":"1001","msg":"sign error"})");

    // The right secret is put back so that the timeout is the only cause of the next failure.
    PromotServerSettings::Current().appSecretId = FakePromotServer::kSecret;
    // 0.3 s against a reply held back for 3000 ms.
    PromotServerSettings::Current().requestTimeoutSeconds = 0.3;
    const Outcome slow = FlagWith(Reply{200, "{}", "", 3000});
    ASSERT_EQ(slow.failures.size(), 1u);
    // rfind with position 0 tests only the start of the text, so whatever follows "Timeout" is
    // free to vary.
    EXPECT_EQ(slow.failures[0].rfind("www.Error:Timeout", 0), 0u) << slow.failures[0];
}

TEST_F(ServerConnectorTest, ReplyWithoutListsSucceedsWithEmptyLists) {
    {
        std::lock_guard lock(server_.mutex);
        server_.overrides["/game/promote/active/list"] = [](const std::string&) {
            return Reply{200, R"({"code":"0000"})", "", 0};
        };
    }
    int successes = 0;
    // A value the reply can't produce, so the zero checked below has to come from the callback.
    size_t games = 99;
    host_->StartCoroutine(ServerConnector::RequestPromotGameList("b", PromotPlatformType::Android,
                                                                 [&](PromotResponseBodyOnPromotGames r) {
                                                                     ++successes;
                                                                     games = r.inner_games.size() +
                                                                             r.ext_games.size();
                                                                 },
                                                                 nullptr, {PromotResourceType::Icon}));
    EXPECT_TRUE(StepUntil(world_, [&] { return successes > 0; }));
    EXPECT_EQ(games, 0u);
}

// The flag request is marked: only one such request may be in flight, and a second is refused, not
// queued.
TEST_F(ServerConnectorTest, MarkedRequestWhileOneIsInFlightIsRefusedOnceAndNotSent) {
    {
        std::lock_guard lock(server_.mutex);
        server_.overrides["/game/promote/enable"] = [this](const std::string&) {
            // The delay of 300 ms keeps the first request in flight while the second is started.
            return Reply{200, server_.flag.dump(), "", 300};
        };
    }
    Outcome first, second;
    RequestFlag(first);
    RequestFlag(second);
    // Checked without stepping the world, because the refusal comes while the second coroutine is
    // being started.
    ASSERT_EQ(second.failures.size(), 1u);
    EXPECT_EQ(second.failures[0], "Wait For Last One Request");
    ASSERT_TRUE(StepUntil(world_, [&] { return first.done(); }));
    // The condition is never true, so this simply runs the world for 0.2 s, time in which a second
    // callback or a late request would show up.
    StepUntil(
        world_, [] { return false; }, 0.2);
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(second.successes, 0);
    EXPECT_EQ(second.failures.size(), 1u);
    // The server saw one request, so the refused one was stopped before sending.
    EXPECT_EQ(server_.CountOn("/game/promote/enable"), 1);
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(ServerConnectorTest, InFlightFlagIsReleasedWhenAbandonedAndOwnedByARequestFromACallback) {
    {
        std::lock_guard lock(server_.mutex);
        server_.overrides["/game/promote/enable"] = [this](const std::string&) {
            return Reply{200, server_.flag.dump(), "", 200};
        };
    }
    Outcome abandoned;
    engine::RoutineHandle handle = RequestFlag(abandoned);
    EXPECT_TRUE(ServerConnector::inActioning());
    // Stopping the routine must release the flag at once, with no frame in between. Otherwise one
    // abandoned request would block the marked requests after it.
    handle.Stop();
    EXPECT_FALSE(ServerConnector::inActioning());
    // Neither callback runs for a stopped request.
    EXPECT_FALSE(abandoned.done());

    // A marked request started from the success callback keeps its flag after the first ends.
    Outcome chained;
    Outcome first;
    host_->StartCoroutine(ServerConnector::RequestGamePromotFlag(
        "b", PromotPlatformType::Android,
        [&](PromotResponseBodyPromotFlag) {
            ++first.successes;
            // This request is accepted only if the first gave up the flag before calling back.
            // From here the flag belongs to the new request.
            RequestFlag(chained);
        },
        OnFail(first)));
    ASSERT_TRUE(StepUntil(world_, [&] { return first.done(); }));
    // Gives the first routine a step to finish. Its cleanup must leave the flag alone, as the new
    // request, held by the 200 ms delay, is still waiting for its reply.
    world_.Step();
    EXPECT_TRUE(ServerConnector::inActioning());
    ASSERT_TRUE(StepUntil(world_, [&] { return chained.done(); }));
    EXPECT_EQ(chained.successes, 1);
    EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(ServerConnectorTest, FailedDigestSendsNothing) {
    // An empty digest stands for a failed one.
    ServerConnector::sha1ForTests = [](std::string_view) { return std::string(); };
    Outcome o;
    RequestFlag(o);
    // The failure is reported during the start, before any step, and the flag is clear again right
    // after it.
    ASSERT_EQ(o.failures.size(), 1u);
    EXPECT_EQ(o.failures[0], "www.Error:Request Not Signed www.Text ");
    EXPECT_FALSE(ServerConnector::inActioning());
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "SHA1 Error:"));
    // Leaves a request time to reach the server, so that the count of zero means none was sent.
    promot_test::StepFor(world_, 0.1);
    EXPECT_EQ(server_.CountOn("/game/promote/enable"), 0);
}

}  // namespace
