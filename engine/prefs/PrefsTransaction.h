#pragma once
// Groups stored-setting changes that belong together (a level result, a purchase, a reward) so a
// kill or a failed write leaves all of them or none. Scopes nest: an inner scope joins the one
// around it and only the outermost stores the changes, in one write. A scope left by an exception
// rolls the whole group back; a write that fails is logged and rolled back in the file. Sets
// outside any scope stay durable one by one. Main thread only.
//
//     {
//         engine::PrefsTransaction result;
//         Prefs::SetInt("money", money + payout);
//         Prefs::SetInt("level3.stars", 2);
//     }  // both stored here, together
#include <cstdint>

namespace engine {

class PrefsStore;

class PrefsTransaction {
public:
    PrefsTransaction();
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    // True while any scope is open.
    static bool IsOpen();

private:
    friend class Prefs;
    // The store is being replaced: whatever the open scopes changed is stored now, and the scopes
    // still open end without touching the new store.
    static void EndBeforeStoreChange();

    int uncaughtAtStart_;
    uint64_t generation_;
};

}  // namespace engine
