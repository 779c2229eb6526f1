/*
 * Stores whether the rating prompt is switched off and opens the game's store page.
 */
#include "services/info/AppInfos.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/info/PublisherInfos.h"

bool AppInfos::IsRatemeDisabled() const {
    // A key that was never written reads as 0, so the prompt starts out enabled.
    return engine::Prefs::GetInt(ratemePrefsKey, 0) == 1;
}

void AppInfos::SetRatemeDisabled(bool disabled) {
    engine::Prefs::SetInt(ratemePrefsKey, disabled ? 1 : 0);
}

void AppInfos::ShowGameRatePage() {
    // Set before the link opens, so the choice is kept whatever comes of opening it.
    SetRatemeDisabled(true);
    OpenAllowedLink(GetGameMarketUrl(), "app Page");
}

std::string AppInfos::GetGameMarketUrl() {
    std::string url = appMarkDetailUrl;
    // A configured address wins. Otherwise the market link is built from the running app's
    // identifier, which also overwrites AndroidBundleID.
    if (url.empty()) {
        AndroidBundleID = GetBundleIdentifier();
        url = "market://details?id=" + PercentEncode(AndroidBundleID);
    }
    engine::Log("app Page:" + url, this);
    return url;
}

std::string AppInfos::GetBundleIdentifier() {
    return engine::Application::identifier;
}

void AppInfos::Describe(engine::TypeBuilder<AppInfos>& t) {
    t.Base<engine::Script>();
    t.Field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl);
    t.Field("AndroidBundleID", &AppInfos::AndroidBundleID);
    t.Field("iOSAppID", &AppInfos::iOSAppID);
    t.Field("ratemePrefsKey", &AppInfos::ratemePrefsKey);
    t.Method("ShowGameRatePage", &AppInfos::ShowGameRatePage);
}
