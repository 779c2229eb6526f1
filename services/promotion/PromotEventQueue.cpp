/*
 * Collects event entries and sends them in numbered batches whose replies may come back in any
 * order. Add fills current, TrySend moves all of it into a batch and starts the request for the
 * queue's kind, and Finish settles that batch by its id. The reply callbacks capture this, so the
 * queue must stay alive and in place while they can still run.
 */
#include "services/promotion/PromotEventQueue.h"

#include "engine/core/Time.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/protocol/PromotDebug.h"
#include "services/promotion/protocol/ServerConnector.h"

namespace PromotSystem {

void PromotEventQueue::Add(const PromotEventSource& item) {
    if (!item.resourceIds || item.resourceIds->empty()) {
        PromotDebug::LogError(item.name + " -> Null Promot Event Resource Ids of " + item.name + ", ",
                              item.context);
        return;
    }
    current.emplace_back(item.game_id, item.resourceIds);
}

void PromotEventQueue::TrySend() {
    const double now = engine::Time::unscaledTime;
    // With an offset of 10 and the last batch at 100, calls return until the clock reaches 110. A
    // start value of 0 holds the first batch back until time 10.
    if (preSendTime > now - owner_.minSendEventOffsetTime) return;
    preSendTime = now;
    Batch batch{nextBatch_++, std::move(current)};
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    current.clear();
    const std::uint64_t id = batch.id;
    // The request gets a copy; the batch keeps the originals for Finish to put back on failure.
    std::vector<PromotEventBodyPromotIDs> entries = batch.entries;
    batches_.push_back(std::move(batch));
    auto success = [this, id](PromotResponseBodyMessage reply) { Finish(id, true, reply.ToString()); };
    auto fail = [this, id](const std::string& text) { Finish(id, false, text); };
    owner_.StartCoroutine(
        kind_ == Kind::Click
            ? ServerConnector::SendClickEvenst(success, fail, false, std::move(entries))
            : ServerConnector::SendDisplayedEvenst(success, fail, false, std::move(entries)));
}

void PromotEventQueue::Finish(std::uint64_t id, bool success, const std::string& text) {
    auto it = std::find_if(batches_.begin(), batches_.end(), [id](const Batch& b) { return b.id == id; });
    // A reply that arrives after Reset finds no batch and is dropped, so its entries do not return
    // to the queue.
    if (it == batches_.end()) return;
    std::vector<PromotEventBodyPromotIDs> entries = std::move(it->entries);
    batches_.erase(it);
    const char* handler = kind_ == Kind::Click
                              ? (success ? "SendClickEventSuccess" : "SendClickEventFail")
                              : (success ? "SendDisplayedEventSuccess" : "SendDisplayedEventFail");
    if (success) {
        PromotDebug::Log(std::string(handler) + ":" + text);
        return;
    }
    PromotDebug::LogError(std::string(handler) + ":" + text);
    for (auto& entry : entries) current.push_back(std::move(entry));  // they go out with the next batch
}

void PromotEventQueue::Reset() {
    current.clear();
    // nextBatch_ keeps counting, so a late reply cannot match a batch started after the reset.
    batches_.clear();
    preSendTime = 0.0;
}

std::vector<PromotEventBodyPromotIDs> PromotEventQueue::InSending() const {
    std::vector<PromotEventBodyPromotIDs> all;
    for (const auto& batch : batches_) all.insert(all.end(), batch.entries.begin(), batch.entries.end());
    return all;
}

}  // namespace PromotSystem
