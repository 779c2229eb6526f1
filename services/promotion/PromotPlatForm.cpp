/*
 * Parses store links, rebuilds them in web or store-app form, and opens only those with a
 * recognised store scheme or host. UrlKeys holds one row of link pieces per platform; the static
 * functions pick a row, and PromotUrlKeys does the parsing and rebuilding. OpenMarketPage rebuilds
 * first and tests second, so IsAllowedStoreLink judges exactly the string that is opened.
 */
#include "services/promotion/PromotPlatForm.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/app/Application.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/protocol/PromotDebug.h"

namespace PromotSystem {
namespace {

// Works byte by byte and keeps the length, so a position found in the lowered text also fits the
// original.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string HostFromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}

const std::vector<PromotPlatForm::PromotUrlKeys>& UrlKeys() {
    // Built once, on first use, with the host names of that moment. A host changed through its
    // accessor later reaches IsAllowedStoreLink but not these rows, so set hosts before the first
    // lookup.
    static const std::vector<PromotPlatForm::PromotUrlKeys> rows = [] {
        std::vector<PromotPlatForm::PromotUrlKeys> table;
        table.push_back({PromotPlatformType::Android,
                         "details?id=", "dev?id=", "developer?id=", "search?q=pub:", "market://",
                         "https://" + PromotPlatForm::androidStoreWebHost() + "/store/apps/"});
        table.push_back({PromotPlatformType::IOS, "app/id", "developer/id", "", "",
                         "itms://" + PromotPlatForm::iosStoreHost() + "/",
                         "https://" + PromotPlatForm::iosStoreHost() + "/"});
        return table;
    }();
    return rows;
}

}  // namespace

std::string& PromotPlatForm::androidStoreWebHost() {
    // Returned by non-const reference, so a caller can replace the host; the environment is read
    // only on the first call.
    static std::string host = HostFromEnvironment("PARKWAY_ANDROID_STORE_HOST", "apps.store.example");
    return host;
}

std::string& PromotPlatForm::iosStoreHost() {
    static std::string host = HostFromEnvironment("PARKWAY_IOS_STORE_HOST", "apps.ios-store.example");
    return host;
}

std::string PromotPlatForm::PromotUrlKeys::ToString() const {
    return "[" + std::string(EnumName(platformType)) + ", " + appUrlIdHeader + ", " + publisherUrlIdHeader +
           ", " + publisherAppStoreUrlNameHeader + ", " + appStoreUrlStart + "]";
}

const PromotPlatForm::PromotUrlKeys* PromotPlatForm::PromotUrlKeys::GetPromotUrlKeys(
    PromotPlatformType platformType) {
    for (const auto& row : UrlKeys())
        if (row.platformType == platformType) return &row;
    PromotDebug::PrintMessage("Didn't find " + std::string(EnumName(platformType)) + " url keys configure");
    // Null tells the caller that the platform has no row; otherwise the pointer refers to the
    // static table and stays valid.
    return nullptr;
}

bool PromotPlatForm::PromotUrlKeys::GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName,
                                                bool& isPublisherId, std::string& resultId) const {
    isApp = isPublisherName = isPublisherId = false;
    resultId.clear();
    if (url.empty()) {
        PromotDebug::LogError("Empty appOrPublisherUrl");
        return false;
    }
    const std::string lowered = Lower(url);
    bool found = false;
    auto probe = [&](const std::string& header, bool& flag) {
        // The first matching header wins, so at most one flag is set. An empty header is skipped
        // because rfind would find it in every text.
        if (found || header.empty()) return;
        const auto at = lowered.rfind(Lower(header));
        if (at == std::string::npos) return;
        flag = true;
        found = true;
        // The position comes from the lowered text but the cut is made in the original, so the id
        // keeps its case: details?id=Com.Abc gives Com.Abc.
        resultId = url.substr(at + header.size());
    };
    probe(appUrlIdHeader, isApp);
    probe(publisherBrowerUrlNameHeader, isPublisherName);
    probe(publisherAppStoreUrlNameHeader, isPublisherName);
    probe(publisherUrlIdHeader, isPublisherId);
    if (found) return true;
    PromotDebug::PrintMessage("Unknow Type Url:  " + url + " --> with : " + ToString());
    // An unrecognised url comes back whole as the id, with false as the result. CheckTargetUrl
    // then leaves such a link alone, and the one-argument overload can take a plain package id.
    resultId = url;
    return false;
}

std::string PromotPlatForm::PromotUrlKeys::GetTargetId(const std::string& url) const {
    bool app = false, name = false, id = false;
    std::string result;
    GetTargetId(url, app, name, id, result);
    return result;
}

std::string PromotPlatForm::PromotUrlKeys::CheckTargetUrl(const std::string& url,
                                                          bool requireBrowerUrl) const {
    bool app = false, name = false, publisherId = false;
    std::string id;
    if (!GetTargetId(url, app, name, publisherId, id)) return url;
    // An Android publisher id takes the web form even when no browser link is required; app links
    // and publisher names follow requireBrowerUrl.
    const bool web = requireBrowerUrl || (publisherId && platformType == PromotPlatformType::Android);
    const std::string& start = web ? browerUrlStart : appStoreUrlStart;
    // Only the name header depends on the link form: a publisher name read from a store-app search
    // is rebuilt with the browser header when a web link is required.
    const std::string& header = app                ? appUrlIdHeader
                                : publisherId      ? publisherUrlIdHeader
                                : requireBrowerUrl ? publisherBrowerUrlNameHeader
                                                   : publisherAppStoreUrlNameHeader;
    return start + header + id;
}

std::string PromotPlatForm::PromotUrlKeys::CheckTargetUrl(const std::string& url) const {
    // In the editor the browser form is chosen; elsewhere the store-app form is used where the row
    // allows it.
    return CheckTargetUrl(url, engine::Application::isEditor());
}

PromotPlatformType PromotPlatForm::GetTargetPromotPlatform() {
    // A live manager decides the platform; without one it is resolved from Unknown.
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) return manager->platform();
    return PromotSystemManagers::ResolvePlatform(PromotPlatformType::Unknown);
}

bool PromotPlatForm::OpenMarketPage(const std::string& url) {
    return !OpenMarketPage(url, GetTargetPromotPlatform()).empty();
}

std::string PromotPlatForm::OpenMarketPage(const std::string& url, PromotPlatformType platformType) {
    const std::string target = CheckTargetUrl(url, platformType, engine::Application::isEditor());
    PromotDebug::Log(target);
    if (target.empty()) return {};
    // A link that CheckTargetUrl returned unchanged is tested here as well. An empty result means
    // nothing was opened, which the bool overload reports as false.
    if (!IsAllowedStoreLink(target)) {
        PromotDebug::LogError("Refused store link (not a store address):" + target);
        return {};
    }
    engine::Application::OpenURL(target);
    return target;
}

std::string PromotPlatForm::CheckTargetUrl(const std::string& url, PromotPlatformType platformType) {
    return CheckTargetUrl(url, platformType, engine::Application::isEditor());
}

std::string PromotPlatForm::CheckTargetUrl(const std::string& url, PromotPlatformType platformType,
                                           bool requireBrowerUrl) {
    const PromotUrlKeys* row = PromotUrlKeys::GetPromotUrlKeys(platformType);
    // Without a row the url passes through unchanged, whereas GetTargetId returns an empty string
    // in that case.
    return row ? row->CheckTargetUrl(url, requireBrowerUrl) : url;
}

std::string PromotPlatForm::GetTargetId(const std::string& url, PromotPlatformType platformType) {
    const PromotUrlKeys* row = PromotUrlKeys::GetPromotUrlKeys(platformType);
    return row ? row->GetTargetId(url) : std::string();
}

bool PromotPlatForm::IsInstalled(const PromotResponseBodyGameInfo& gameInfo) {
    // Other platforms report false without looking at the url.
    if (GetTargetPromotPlatform() != PromotPlatformType::Android) return false;
    const PromotUrlKeys* row = PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType::Android);
    const std::string packageId = row ? row->GetTargetId(gameInfo.url) : std::string();
    if (packageId.empty()) {
        PromotDebug::LogError("Empty Bundle");
        return false;
    }
    if (!engine::Application::IsAppInstalled(packageId)) return false;
    PromotDebug::PrintMessage(packageId + " has Installed");
    return true;
}

bool PromotPlatForm::IsAllowedStoreLink(const std::string& url) {
    const std::string lowered = Lower(url);
    // These schemes are accepted whatever follows them; only https links have their host examined.
    for (const char* scheme : {"market://", "itms://", "itms-apps://"})
        if (lowered.rfind(scheme, 0) == 0) return true;
    if (lowered.rfind("https://", 0) != 0) return false;
    const std::string rest = lowered.substr(8);
    // The host ends at the first slash, question mark or hash, or at the end of the text. It must
    // equal a store host in full, so a longer name containing one fails, and so does a host with a
    // port.
    const std::string host = rest.substr(0, rest.find_first_of("/?#"));
    return host == Lower(androidStoreWebHost()) || host == Lower(iosStoreHost());
}

}  // namespace PromotSystem
