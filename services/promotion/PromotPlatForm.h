#pragma once
// Store links of the promotion client: takes an app or publisher link apart, rebuilds it in the
// form the device opens, opens it (only store schemes and https store hosts: anything else from
// server data is logged and dropped) and tells from a game's link whether it is installed.
#include <string>

#include "services/promotion/protocol/PromotRecords.h"

namespace PromotSystem {

class PromotPlatForm {
public:
    struct PromotUrlKeys {
        PromotPlatformType platformType = PromotPlatformType::Unknown;
        std::string appUrlIdHeader;
        std::string publisherUrlIdHeader;
        std::string publisherBrowerUrlNameHeader;
        std::string publisherAppStoreUrlNameHeader;
        std::string appStoreUrlStart;
        std::string browerUrlStart;

        std::string ToString() const;
        // The row of the platform; none (with a message line) for a platform without one.
        static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platformType);
        bool GetTargetId(const std::string& appOrPublisherUrl, bool& isApp, bool& isPublisherName,
                         bool& isPublisherId, std::string& resultId) const;
        std::string GetTargetId(const std::string& appOrPublisherUrl) const;
        std::string CheckTargetUrl(const std::string& appOrPublisherUrl, bool requireBrowerUrl) const;
        std::string CheckTargetUrl(const std::string& appOrPublisherUrl) const;
    };

    // Hosts of the stores' web pages; the environment may replace them
    // (PARKWAY_ANDROID_STORE_HOST, PARKWAY_IOS_STORE_HOST) before first use.
    static std::string& androidStoreWebHost();
    static std::string& iosStoreHost();

    static PromotPlatformType GetTargetPromotPlatform();
    // Opens the rebuilt link for the current platform; true when one was opened.
    static bool OpenMarketPage(const std::string& url);
    // Rebuilds, logs and opens the link; returns the rebuilt link (empty when refused).
    static std::string OpenMarketPage(const std::string& url, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType,
                                      bool requireBrowerUrl);
    static std::string GetTargetId(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
    static bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo);

    // Store schemes ("market://", "itms://", "itms-apps://") and https links to the store hosts.
    static bool IsAllowedStoreLink(const std::string& url);
};

}  // namespace PromotSystem
