/*
 * Numbers types in order of first request under a lock, and stores answers about type pairs in
 * rows that grow on demand.
 */
#include "engine/core/TypeIds.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {
std::mutex idsMutex;
std::unordered_map<std::type_index, int>& Ids() {
    static std::unordered_map<std::type_index, int> ids;
    return ids;
}
}  // namespace

int TypeIds::Of(std::type_index type) {
    std::lock_guard lock(idsMutex);
    auto& ids = Ids();
    auto [it, added] = ids.emplace(type, static_cast<int>(ids.size()));
    return it->second;
}

void TypeIds::Remember(int concrete, int wanted, std::ptrdiff_t relation) {
    if (static_cast<size_t>(concrete) >= table_.size()) table_.resize(concrete + 1);
    auto& row = table_[concrete];
    // Filling with kUnknown matters, since a zero would read as a real offset of 0.
    if (static_cast<size_t>(wanted) >= row.size()) row.resize(wanted + 1, kUnknown);
    row[wanted] = relation;
}

}  // namespace engine
