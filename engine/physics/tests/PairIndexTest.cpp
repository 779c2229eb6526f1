#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "engine/physics/internal/PairIndex.h"

namespace physics_test {
namespace {

using engine::physics_internal::PairIndex;

// Random inserts, erases and clears against a reference map, over a few random keys. With few
// keys the table stays small and half full, so keys share home slots, their runs wrap round the
// end of the table and erases cut them; with more keys it grows.
TEST(PairIndexTest, AgreesWithAMapThroughInsertsErasesAndClears) {
    for (size_t keyCount : {8, 15, 60}) {
        SCOPED_TRACE(keyCount);
        std::mt19937 random(7);
        std::vector<uint64_t> keys;
        for (size_t i = 0; i < keyCount; ++i)
            keys.push_back((uint64_t{random() % 5000 + 1} << 32) | (random() % 5000 + 1));
        PairIndex index;
        std::unordered_map<uint64_t, uint32_t> reference;
        for (uint32_t op = 0; op < 20000; ++op) {
            uint64_t k = keys[random() % keyCount];
            uint32_t what = random() % 100;
            if (what < 55) {
                bool inserted = false;
                uint32_t value = index.insert(k, op, inserted);
                auto [it, fresh] = reference.try_emplace(k, op);
                ASSERT_EQ(inserted, fresh);
                ASSERT_EQ(value, it->second);
            } else if (what < 98) {
                index.erase(k);
                reference.erase(k);
            } else {
                index.clear();
                reference.clear();
            }
            ASSERT_EQ(index.size(), reference.size());
            for (uint64_t known : keys) {
                auto it = reference.find(known);
                ASSERT_EQ(index.find(known), it == reference.end() ? PairIndex::kMissing : it->second) << op;
            }
        }
    }
}

TEST(PairIndexTest, ClearedIndexForgetsEveryKeyAndGrowsPastItsFirstSize) {
    PairIndex index;
    EXPECT_EQ(index.find(42), PairIndex::kMissing);
    bool inserted = false;
    for (uint32_t i = 0; i < 1000; ++i) index.insert(uint64_t{i} << 32 | 1, i, inserted);
    EXPECT_EQ(index.size(), 1000u);
    EXPECT_EQ(index.find(uint64_t{999} << 32 | 1), 999u);
    index.clear();
    EXPECT_EQ(index.size(), 0u);
    EXPECT_FALSE(index.contains(uint64_t{999} << 32 | 1));
    EXPECT_EQ(index.insert(5, 1, inserted), 1u);
    EXPECT_TRUE(inserted);
    EXPECT_EQ(index.insert(5, 2, inserted), 1u);  // a known key keeps its value
    EXPECT_FALSE(inserted);
}

}  // namespace
}  // namespace physics_test
