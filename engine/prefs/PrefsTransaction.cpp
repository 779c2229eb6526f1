/*
 * Counts nested scopes so that the first begins the store's transaction and the last to end
 * commits it or rolls it back. All scopes share one group holding the depth, the store and the
 * abandoned flag. A generation number lets scopes that outlive a store change end without effect.
 */
#include "engine/prefs/PrefsTransaction.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

struct OpenGroup {
    PrefsStore* store = nullptr;  // set while depth > 0
    int depth = 0;
    bool abandoned = false;
    uint64_t generation = 0;  // counts store changes, so a scope knows its group is gone
};

OpenGroup& Group() {
    static OpenGroup group;
    return group;
}

}  // namespace

PrefsTransaction::PrefsTransaction() : uncaughtAtStart_(std::uncaught_exceptions()) {
    OpenGroup& group = Group();
    if (group.depth++ == 0) {
        group.store = &Prefs::Store();
        group.abandoned = false;
        group.store->BeginTransaction();
    }
    generation_ = group.generation;
}

PrefsTransaction::~PrefsTransaction() {
    OpenGroup& group = Group();
    // The depth was already reset for this scope, so decrementing it here would corrupt the count
    // of a newer group.
    if (generation_ != group.generation) return;
    // Counts are compared because a scope may start during unwinding: 1 at the start and 1 at the
    // end is a normal exit. The flag stays set even if an outer scope catches the exception.
    if (std::uncaught_exceptions() > uncaughtAtStart_) group.abandoned = true;
    if (--group.depth > 0) return;

    PrefsStore* store = group.store;
    group.store = nullptr;
    if (group.abandoned) {
        store->RollbackTransaction();
        LogError("Prefs: an error interrupted changes that belong together; none of them were kept");
    } else {
        store->CommitTransaction();  // a store logs its own failed write
    }
    group.abandoned = false;
}

bool PrefsTransaction::IsOpen() {
    return Group().depth > 0;
}

void PrefsTransaction::EndBeforeStoreChange() {
    OpenGroup& group = Group();
    if (group.depth == 0) return;
    LogWarning("Prefs: the store was replaced inside a transaction; its changes are stored first");
    group.store->CommitTransaction();
    group.store = nullptr;
    group.depth = 0;
    group.abandoned = false;
    // Scopes opened at generation 0 now see 1 and return early from their destructors.
    ++group.generation;
}

}  // namespace engine
