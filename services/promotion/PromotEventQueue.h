#pragma once
// One statistics queue of the promotion manager (clicks or displays): reports wait in the queue
// and go out in one batch at most once per minSendEventOffsetTime. Each batch keeps its own
// entries: success drops them, failure puts them back at the end of the queue.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/promotion/protocol/PromotRecords.h"

namespace engine {
class Object;
}

namespace PromotSystem {

class PromotSystemManagers;

// What a game card reports of itself: its game, its own list of shown resource ids (shared, so
// ids added before the batch goes out are sent too) and its object for log lines.
struct PromotEventSource {
    std::string name;
    std::string game_id;
    std::shared_ptr<std::vector<std::string>> resourceIds;
    const engine::Object* context = nullptr;
};

class PromotEventQueue {
public:
    enum class Kind { Click, Display };
    PromotEventQueue(PromotSystemManagers& owner, Kind kind) : owner_(owner), kind_(kind) {}

    std::vector<PromotEventBodyPromotIDs> current;  // currentClickEventIds / currentDisplayedEventIds
    double preSendTime = 0.0;                       // unscaled time of the last batch start

    void Add(const PromotEventSource& item);
    void TrySend();
    void Reset();
    // Entries of every batch in flight (inSendingClickEventIds / inSendingDisplayedEventIds).
    std::vector<PromotEventBodyPromotIDs> InSending() const;
    size_t batchesInFlight() const { return batches_.size(); }

private:
    struct Batch {
        std::uint64_t id = 0;
        std::vector<PromotEventBodyPromotIDs> entries;
    };
    void Finish(std::uint64_t id, bool success, const std::string& text);

    PromotSystemManagers& owner_;
    Kind kind_;
    std::vector<Batch> batches_;
    std::uint64_t nextBatch_ = 1;
};

}  // namespace PromotSystem
