/*
 * Builds the publisher's store link and opens it, and supplies the link test and the encoder as
 * free functions. GoToPublisherPage sends its link through OpenAllowedLink, which asks
 * IsAllowedGameLink before the platform opens anything. The social pages skip that test and need
 * only an https prefix, so the two paths accept different sets of links.
 */
#include "services/info/PublisherInfos.h"

#include <cctype>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/promotion/PromotPlatForm.h"

std::string PercentEncode(const std::string& text) {
    std::string out;
    // Bytes are read as unsigned char because isalnum is undefined for negative values and %02X
    // would print a sign-extended byte with too many digits. A space becomes %20, and a two-byte
    // UTF-8 letter becomes two escapes.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

bool IsAllowedGameLink(const std::string& url) {
    // Market links are settled here and never reach IsAllowedStoreLink, which would accept
    // anything with that scheme.
    if (url.rfind("market://", 0) == 0)
        return url.rfind("market://details?", 0) == 0 || url.rfind("market://search?", 0) == 0;
    return url.rfind("https://", 0) == 0 && PromotSystem::PromotPlatForm::IsAllowedStoreLink(url);
}

bool OpenAllowedLink(const std::string& url, const char* what) {
    if (!IsAllowedGameLink(url)) {
        engine::LogWarning(std::string(what) + ": not a store link, not opened: " + url);
        return false;
    }
    engine::Application::OpenURL(url);
    return true;
}

std::string PublisherInfos::GetPublisherPageUrl() const {
    // A set link is returned as it stands, without encoding, but still has to pass
    // OpenAllowedLink.
    if (!publisherMarkDetailUrl.empty()) return publisherMarkDetailUrl;
    if (AndroidPublisherID.empty()) return "market://search?q=pub:" + PercentEncode(AndroidPublisherName);
    return "https://" + PromotSystem::PromotPlatForm::androidStoreWebHost() +
           "/store/apps/dev?id=" + PercentEncode(AndroidPublisherID);
}

void PublisherInfos::GoToPublisherPage() {
    std::string url = GetPublisherPageUrl();
    engine::Log("Publisher Page:" + url, this);
    OpenAllowedLink(url, "Publisher Page");
}

namespace {
// The social pages are set in the template, not by a server: any https page will do.
void OpenSocialPage(const std::string& url, const char* what) {
    if (url.rfind("https://", 0) != 0) {
        engine::LogWarning(std::string(what) + ": not an https link, not opened: " + url);
        return;
    }
    engine::Application::OpenURL(url);
}
}  // namespace

void PublisherInfos::OpenFacebookWebsite() {
    OpenSocialPage(facebookWebsiteLink, "OpenFacebookWebsite");
}

void PublisherInfos::OpenTwitterWebsite() {
    OpenSocialPage(twitterWebsiteLink, "OpenTwitterWebsite");
}

void PublisherInfos::Describe(engine::TypeBuilder<PublisherInfos>& t) {
    t.Base<engine::Script>();
    t.Field("publisherSupportEmail", &PublisherInfos::publisherSupportEmail);
    t.Field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl);
    t.Field("AndroidPublisherID", &PublisherInfos::AndroidPublisherID);
    t.Field("AndroidPublisherName", &PublisherInfos::AndroidPublisherName);
    t.Field("iOSPubliserID", &PublisherInfos::iOSPubliserID);
    t.Field("facebookWebsiteLink", &PublisherInfos::facebookWebsiteLink);
    t.Field("twitterWebsiteLink", &PublisherInfos::twitterWebsiteLink);
}
