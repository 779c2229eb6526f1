/*
 * Checks how click and display events are queued, batched and sent, using the bodies the loopback
 * server received and the manager's own queues. An added event lands in current, moves into a
 * batch when a send is due, and leaves for good on success or returns to current on failure. Sends
 * are limited by time, so the tests step the world 61 seconds to make the next one due.
 */
#include <gtest/gtest.h>

#include "services/promotion/tests/PromotManagerFixture.h"

namespace {

using namespace PromotSystem;
using nlohmann::json;
using promot_test::PromotManagerFixture;
using promot_test::Reply;
using promot_test::StepFor;
using promot_test::StepUntil;

using Events = PromotManagerFixture;

// Builds the event source of a card showing one game. The ids sit behind a shared pointer, so an
// empty list is still a list and not a null one.
PromotEventSource Card(const std::string& game, std::vector<std::string> ids) {
    return {"Game " + game, game, std::make_shared<std::vector<std::string>>(std::move(ids)), nullptr};
}

// Card a is held back because the first minute is not over. Card b comes after it and takes a
// along in the same request.
TEST_F(Events, ClicksOfTheFirstMinuteGoOutWithTheFirstClickAfterIt) {
    auto& m = Started();
    m.AddClickEvent(Card("a", {"ar0"}));
    StepFor(world_, 0.2);
    EXPECT_EQ(server_.CountOn("/statistic/resource/click"), 0);
    EXPECT_EQ(m.clickEvents.current.size(), 1u);
    world_.StepSeconds(61, 0.5);
    m.AddClickEvent(Card("b", {"br0", "br1"}));
    ASSERT_TRUE(StepUntil(world_, [&] { return server_.CountOn("/statistic/resource/click") == 1; }));
    const auto sent = server_.ReceivedOn("/statistic/resource/click");
    // One entry per card in the order of the clicks, with b's two ids kept together under their
    // game.
    EXPECT_NE(
        sent[0].body.find(
            R"("info":[{"game_id":"a","resource_ids":["ar0"]},{"game_id":"b","resource_ids":["br0","br1"]}])"),
        std::string::npos)
        << sent[0].body;
    ASSERT_TRUE(StepUntil(world_, [&] { return m.clickEvents.batchesInFlight() == 0; }));
    EXPECT_TRUE(m.clickEvents.current.empty());

    // A card without ids queues nothing, but the click still tries to send (here: too soon).
    m.AddClickEvent(Card("c", {}));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error,
                                      "Game c -> Null Promot Event Resource Ids of Game c, "));
}

TEST_F(Events, FailedBatchesComeBackAndEachBatchKeepsItsOwnEntries) {
    // The failing reply is a slow one, which keeps the first batch open while the second is built.
    Override("/statistic/resource/show", [](const std::string&) { return Reply{500, "", "", 1500}; });
    auto& m = Started();
    world_.StepSeconds(61, 0.5);
    m.AddDisplayedEvent(Card("a", {"ar0"}));  // waits: sent only with the condition
    EXPECT_EQ(m.displayedEvents.batchesInFlight(), 0u);
    // The true argument is the condition: it sends b and also a, which was waiting in the queue.
    m.AddDisplayedEvent(Card("b", {"br0"}), true);
    EXPECT_EQ(m.displayedEvents.InSending().size(), 2u);
    world_.StepSeconds(61, 0.5);  // the first batch is still in flight a minute later
    m.AddDisplayedEvent(Card("c", {"cr0"}), true);
    EXPECT_EQ(m.displayedEvents.batchesInFlight(), 2u);
    EXPECT_EQ(m.displayedEvents.InSending().size(), 3u);  // the second batch did not copy the first
    ASSERT_TRUE(StepUntil(world_, [&] { return m.displayedEvents.batchesInFlight() == 0; }));
    // Both failed batches return their entries: a and b from the first, c from the second.
    EXPECT_EQ(m.displayedEvents.current.size(), 3u);  // all back in the queue after the failures

    // Replaces the failing handler for the same path, so the next batch succeeds.
    Override("/statistic/resource/show", [](const std::string&) {
        return Reply{200, R"({"code":"0000"})", "", 0};
    });
    world_.StepSeconds(61, 0.5);
    m.AddDisplayedEvent(Card("d", {"dr0"}), true);
    ASSERT_TRUE(StepUntil(world_, [&] { return m.displayedEvents.batchesInFlight() == 0; }));
    EXPECT_TRUE(m.displayedEvents.current.empty());
    const auto sent = server_.ReceivedOn("/statistic/resource/show");
    // Two failed requests and the final one. The last must carry a, b and c again together with d.
    ASSERT_EQ(sent.size(), 3u);
    // The ids are searched with their quotes, since a bare letter would also match inside the
    // field names.
    for (const char* id : {"\"a\"", "\"b\"", "\"c\"", "\"d\""})
        EXPECT_NE(sent[2].body.find(id), std::string::npos) << id;
}

}  // namespace
