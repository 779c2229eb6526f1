/*
 * Gives each unlock kind the text that callers look for in a record's key; a value outside the
 * enum yields "None".
 */
#include "core/records/UnlockTypeKeys.h"

std::string_view UnlockTypeKeyName(UnlockTypeKeys kind) {
    switch (kind) {
        case UnlockTypeKeys::None: return "None";
        case UnlockTypeKeys::Coin: return "Coin";
        case UnlockTypeKeys::WatchAd: return "WatchAd";
        case UnlockTypeKeys::CoinAndWatchAd: return "CoinAndWatchAd";
        case UnlockTypeKeys::Gift: return "Gift";
    }
    return "None";
}
