#pragma once
// The unlock kinds by name. Callers test whether a record's unlock-kind key contains a kind's
// name ("CoinAndWatchAd" contains "Coin" and "WatchAd"), never the numbers.
#include <string_view>

enum class UnlockTypeKeys { None = 0, Coin = 1, WatchAd = 3, CoinAndWatchAd = 5, Gift = 7 };

std::string_view UnlockTypeKeyName(UnlockTypeKeys kind);
