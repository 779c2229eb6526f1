#pragma once
// The game's store page and the never-ask-again flag of the rate-me prompt.
#include <string>

#include "engine/core/Script.h"

class AppInfos : public engine::Script {
public:
    std::string appMarkDetailUrl;  // empty: the store link built from the application identifier
    std::string AndroidBundleID;
    std::string iOSAppID;
    std::string ratemePrefsKey = "ratemeDisabled";

    bool IsRatemeDisabled() const;
    void SetRatemeDisabled(bool disabled);
    void ResetRateme() { SetRatemeDisabled(false); }
    // Stores the never-ask flag, then opens the store page.
    void ShowGameRatePage();
    std::string GetGameMarketUrl();
    static std::string GetBundleIdentifier();

    static void Describe(engine::TypeBuilder<AppInfos>& t);
};
